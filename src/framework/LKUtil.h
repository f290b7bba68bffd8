// General helpers of the framework: colours from codes, version comparison, cache-busting URLs, ids,
// comma lists, and a few touch and transform conveniences.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "framework/Utility.h"

namespace engine
{
class Camera;
class Visual;
} // namespace engine

namespace framework
{

class LKUtil
{
public:
    enum class TouchInfo
    {
        BEGAN = 0,
        MOVED = 1,
        STATIONARY = 2,
        ENDED = 3,
        CANCELED = 4,
        NONE = 99,
    };

    // The last touch position read.
    static inline glm::vec3 TouchPosition{0};

    // Transparent black, with an error line, when the code is not a colour.
    static Color GetColorFromCode(std::string_view ColorCode);
    // `Url` with "t=" and the game clock appended, so that no cache answers.
    static std::string GetTimeStampUrl(std::string_view Url);
    // Whether `AppVer` has reached `Target` (dotted decimals compared as numbers); true when `Target` names
    // no version.
    static bool IsUnlockTargetAppVer(std::string_view Target, std::string_view AppVer);
    // Parts 0, 1 and 2 of a dotted version; a missing part leaves its output as it was. Throws
    // std::invalid_argument for a part that is not a decimal number.
    static void ParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch);
    // The next start of a game day (04:00) in game-clock seconds.
    static int64_t GetNextDate();

    // With `blockedByUI`, NONE while the pointer is over a UI element.
    static TouchInfo GetTouch(bool blockedByUI);
    static glm::vec3 GetTouchPosition(bool blockedByUI);
    static glm::vec3 GetTouchWorldPosition(const engine::Camera& camera);
    static void SafeCall(const std::function<void()>& action)
    {
        if (action)
        {
            action();
        }
    }
    template <class A>
    static void SafeCall(const std::function<void(A)>& action, A a)
    {
        if (action)
        {
            action(a);
        }
    }
    template <class A, class B>
    static void SafeCall(const std::function<void(A, B)>& action, A a, B b)
    {
        if (action)
        {
            action(a, b);
        }
    }
    // "RRGGBB" of the colour, each channel clamped and truncated to a byte.
    static std::string GetRGBHexFromColor(Color c);
    static std::string GetUrlEncodedText(std::string_view Str);
    // A new random id with hyphens, and the same as 32 hex digits.
    static std::string CreateUuid();
    static std::string GenerateUUIDv4();
    // `Length` characters that cannot be mistaken for each other (no 0, 1, I, O, i, j, l, o).
    static std::string GenerateUserID(int Length);
    static std::vector<int> CommaToArray(std::string_view CommaStr);
    static std::vector<std::string> CommaToArrayStr(std::string_view CommaStr);
    // "-" becomes "/", and the last three characters go.
    static std::string GetArrangeTermStr(std::string_view TermStr);
    static bool IsContainNum(const std::vector<int>& list, int num);
    static bool IsContainStr(const std::vector<std::string>& list, std::string_view str);
    static bool IsContainNumbers(const std::vector<int>& a, const std::vector<int>& b);
    // All elements of all lists, first occurrence order, duplicates removed.
    template <class T>
    static std::vector<T> GetUnionList(const std::vector<std::vector<T>>& lists)
    {
        std::vector<T> all;
        for (const auto& list : lists)
        {
            for (const T& item : list)
            {
                if (std::find(all.begin(), all.end(), item) == all.end())
                {
                    all.push_back(item);
                }
            }
        }
        return all;
    }
    // The nearest of the candidates by squared distance; `self` is skipped unless `allowSelf`; ties go to
    // the first. Null when there is none.
    static engine::Transform* GetNearObject(const engine::Transform& self,
                                            const std::vector<engine::Transform*>& candidates, bool allowSelf = false);
    static engine::Transform* GetNearObject(const engine::Transform& self, const engine::Transform& parent,
                                            bool allowSelf = false);
    template <class T>
    static T CloneDeep(const T& target)
    {
        return T(target);
    }
    // Brightens a UI picture by a colour added to its own (the additive tint of a highlighted image).
    static void AddColor(engine::Visual& image, Color color);
    // "<color={0}>{1}</color>".
    static std::string SetColor(std::string_view Source, std::string_view ColorName);
    static bool SafeEquals(double a, double b, double threshold) { return std::abs(a - b) <= threshold; }
    // How much a screen narrower than the reference shape must shrink; 1 otherwise, 0 for a zero size.
    static float GetAspectScale();
    static void ShowStopwatch(std::string_view Tag, const std::function<void()>& CB);
    // "MM:SS", each at least two digits.
    static std::string ConvertSecondToTimeString(int64_t second);
    template <class T>
    static T& GetComponentAlways(engine::SceneObject& object)
    {
        if (T* found = object.GetComponent<T>())
        {
            return *found;
        }
        return object.AddComponent<T>();
    }
};

} // namespace framework
