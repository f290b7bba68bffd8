/*
 * Gathers mostly independent helpers for text, versions, ids, lists, pointer input and transforms.
 * Many depend on their arguments alone; others read the game clock, the pointer, the screen or a
 * random generator. World positions go through GetTouchPosition, which asks GetTouch first and
 * keeps the last pointer reading in TouchPosition. Version checks rest on ParseVer, and number
 * lists on CommaToArrayStr.
 */
#include "framework/LKUtil.h"

#include <chrono>
#include <random>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Visual.h"
#include "framework/ColorExtension.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "framework/LKTimeUtil.h"

namespace framework
{

Color LKUtil::GetColorFromCode(std::string_view ColorCode)
{
    try
    {
        if (auto color = ColorExtension::ParseHtml(ColorCode))
        {
            return *color;
        }
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("Exception occured at LKUtil.GEtColorFromCode:") + e.what());
    }
    return {0, 0, 0, 0};
}

std::string LKUtil::GetTimeStampUrl(std::string_view Url)
{
    // A URL that already has a query continues it: "a?b=1" gets "&t=", while "a" gets "?t=".
    const char* joiner = Url.find('?') != std::string_view::npos ? "&" : "?";
    return fmt::format("{}{}t={}", Url, joiner, LKTimeUtil::GetNow());
}

void LKUtil::ParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch)
{
    int* outputs[3] = {&Major, &Minor, &Patch};
    size_t start = 0;
    // The bound includes the end of the text, so the empty part after a trailing dot is still
    // examined: "1.2." throws, while "1.2" leaves Patch alone. Empty text throws as well. Parts
    // after the third are not read.
    for (int part = 0; part < 3 && start <= BaseStr.size(); ++part)
    {
        const size_t end = std::min(BaseStr.find('.', start), BaseStr.size());
        const std::string text(BaseStr.substr(start, end - start));
        // The whole part must match, because std::stoi alone would take "3b" as 3. A number too
        // large for int passes here and makes std::stoi throw std::out_of_range. Outputs written
        // before a bad part keep their new values.
        static const std::regex decimal(R"(\s*[+-]?\d+\s*)");
        if (!std::regex_match(text, decimal))
        {
            throw std::invalid_argument("not a version number: " + std::string(BaseStr));
        }
        *outputs[part] = std::stoi(text);
        if (end == BaseStr.size())
        {
            break;
        }
        start = end + 1;
    }
}

bool LKUtil::IsUnlockTargetAppVer(std::string_view Target, std::string_view AppVer)
{
    LKDebug::Log(fmt::format("IsUnlockTargetAppVer: Target: {} ,AppVer: {}", Target, AppVer));
    // Needs a digit, at least one character and a further digit: "1.2" is compared, while "7"
    // counts as naming no version.
    static const std::regex pattern("[0-9]..*[0-9]");
    const std::string target(Target);
    if (target == "null" || target.empty() || !std::regex_search(target, pattern))
    {
        return true;
    }
    // The zeros matter, since ParseVer leaves missing parts untouched: "1.2" is compared as 1.2.0.
    int appMajor = 0, appMinor = 0, appPatch = 0;
    int targetMajor = 0, targetMinor = 0, targetPatch = 0;
    ParseVer(AppVer, appMajor, appMinor, appPatch);
    ParseVer(Target, targetMajor, targetMinor, targetPatch);
    const int app[3] = {appMajor, appMinor, appPatch};
    const int wanted[3] = {targetMajor, targetMinor, targetPatch};
    // The first part that differs decides. App 1.10.0 against target 1.9.5 ties on 1, then 10 > 9
    // returns true without looking at the last part.
    for (int i = 0; i < 3; ++i)
    {
        if (app[i] < wanted[i])
        {
            return false;
        }
        if (app[i] > wanted[i])
        {
            return true;
        }
    }
    // Equal versions count as reached.
    return true;
}

int64_t LKUtil::GetNextDate()
{
    return LKTimeUtil::GetNextDate();
}

// The press is tested before the release, so a click that begins and ends within one frame reports
// BEGAN. A held button reports MOVED even when the pointer rests.
LKUtil::TouchInfo LKUtil::GetTouch(bool blockedByUI)
{
    // A desktop has a mouse; the pointer counts as the first touch.
    if (blockedByUI && engine::UiSystem::HitTest(engine::Input::PointerPosition()))
    {
        return TouchInfo::NONE;
    }
    if (engine::Input::GetMouseButtonDown(0))
    {
        return TouchInfo::BEGAN;
    }
    if (engine::Input::GetMouseButtonUp(0))
    {
        return TouchInfo::ENDED;
    }
    if (engine::Input::GetMouseButton(0))
    {
        return TouchInfo::MOVED;
    }
    return TouchInfo::NONE;
}

// Without a touch the result is zero, but TouchPosition keeps its earlier reading.
glm::vec3 LKUtil::GetTouchPosition(bool blockedByUI)
{
    if (GetTouch(blockedByUI) == TouchInfo::NONE)
    {
        return glm::vec3(0);
    }
    const glm::vec2 pointer = engine::Input::PointerPosition();
    TouchPosition = {pointer.x, pointer.y, 0};
    return TouchPosition;
}

// Passes false, so a pointer over a UI element still gives a position.
glm::vec3 LKUtil::GetTouchWorldPosition(const engine::Camera& camera)
{
    return camera.ScreenToWorldPoint(GetTouchPosition(false));
}

void LKUtil::AddColor(engine::Visual& image, Color color)
{
    // The added alpha is 0, so the picture keeps its own transparency whatever the colour's alpha.
    // The sum stops at 1: 0.8 + 0.5 gives 1.
    image.Color = glm::min(image.Color + glm::vec4(glm::vec3(color), 0), glm::vec4(1));
}

std::string LKUtil::GetRGBHexFromColor(Color c)
{
    // Clamping comes first because converting an out-of-range float to a byte is undefined. 0.5
    // gives 127.5, cut to 127 and printed as 7F.
    auto byte = [](float v) { return static_cast<int>(static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

std::string LKUtil::GetUrlEncodedText(std::string_view Str)
{
    std::string encoded;
    // Read as unsigned because std::isalnum is undefined for negative values. Escaping goes byte
    // by byte, so a two-byte UTF-8 letter becomes two escapes, and a space becomes %20.
    for (unsigned char c : Str)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string LKUtil::GenerateUUIDv4()
{
    static std::random_device device;
    static std::mt19937_64 generator(device());
    // The masks fix the version and variant bits of a version 4 UUID: the 13th hex digit is 4 and
    // the 17th is one of 8, 9, a or b. The other bits stay random.
    const uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    const uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return fmt::format("{:016x}{:016x}", high, low);
}

std::string LKUtil::CreateUuid()
{
    const std::string hex = GenerateUUIDv4();
    // Cuts the 32 digits into groups of 8, 4, 4, 4 and 12, relying on the zero padding in
    // GenerateUUIDv4.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string LKUtil::GenerateUserID(int Length)
{
    static constexpr std::string_view alphabet = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string id;
    for (int i = 0; i < Length; ++i)
    {
        id += alphabet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
    }
    return id;
}

std::vector<std::string> LKUtil::CommaToArrayStr(std::string_view CommaStr)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t comma = CommaStr.find(',', start);
        // For the last part `comma` is npos, and the oversized length is clipped by substr to the
        // end of the text. Empty parts are kept: "a,,b" gives three parts, and an empty text gives
        // one empty part.
        parts.emplace_back(CommaStr.substr(start, comma - start));
        if (comma == std::string_view::npos)
        {
            return parts;
        }
        start = comma + 1;
    }
}

std::vector<int> LKUtil::CommaToArray(std::string_view CommaStr)
{
    std::vector<int> numbers;
    for (const std::string& part : CommaToArrayStr(CommaStr))
    {
        // An empty part makes std::stoi throw std::invalid_argument, so "" and "1,,2" throw
        // instead of giving a shorter list.
        numbers.push_back(std::stoi(part));
    }
    return numbers;
}

std::string LKUtil::GetArrangeTermStr(std::string_view TermStr)
{
    std::string text(TermStr);
    std::replace(text.begin(), text.end(), '-', '/');
    // Cuts the seconds: "1-2 10:30:00" becomes "1/2 10:30". The size check keeps the unsigned
    // subtraction from wrapping on a shorter text.
    return text.size() >= 3 ? text.substr(0, text.size() - 3) : std::string();
}

bool LKUtil::IsContainNum(const std::vector<int>& list, int num)
{
    return std::find(list.begin(), list.end(), num) != list.end();
}

bool LKUtil::IsContainStr(const std::vector<std::string>& list, std::string_view str)
{
    return std::find(list.begin(), list.end(), str) != list.end();
}

bool LKUtil::IsContainNumbers(const std::vector<int>& a, const std::vector<int>& b)
{
    // True as soon as one value is shared; an empty list on either side gives false.
    return std::any_of(a.begin(), a.end(), [&](int value) { return IsContainNum(b, value); });
}

engine::Transform* LKUtil::GetNearObject(const engine::Transform& self,
                                         const std::vector<engine::Transform*>& candidates, bool allowSelf)
{
    engine::Transform* nearest = nullptr;
    float best = 0;
    const glm::vec3 origin = self.Position();
    for (engine::Transform* candidate : candidates)
    {
        if (!candidate || (!allowSelf && candidate == &self))
        {
            continue;
        }
        const glm::vec3 offset = candidate->Position() - origin;
        const float distance = glm::dot(offset, offset);
        // The null test accepts the first usable candidate while `best` still holds its
        // placeholder 0. The strict comparison keeps the earlier one on a tie.
        if (!nearest || distance < best)
        {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

engine::Transform* LKUtil::GetNearObject(const engine::Transform& self, const engine::Transform& parent, bool allowSelf)
{
    return GetNearObject(self, parent.Children(), allowSelf);
}

std::string LKUtil::SetColor(std::string_view Source, std::string_view ColorName)
{
    return fmt::format("<color={0}>{1}</color>", ColorName, Source);
}

float LKUtil::GetAspectScale()
{
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const glm::vec2 reference = GlobalParameter::ScreenSize;
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0)
    {
        return 0;
    }
    // With a reference of 1000x2000, a screen of 800x2000 has the ratio 0.4 against 0.5 and gives
    // 2000 * 800 / 1000 / 2000 = 0.8.
    if (width / height <= reference.x / reference.y)
    {
        return (reference.y * width) / reference.x / height;
    }
    return 1;
}

void LKUtil::ShowStopwatch(std::string_view Tag, const std::function<void()>& CB)
{
    // A steady clock, so an adjustment of the system time during the callback cannot distort the
    // result. If the callback throws, no line is logged.
    const auto start = std::chrono::steady_clock::now();
    if (CB)
    {
        CB();
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    engine::Log::Info(fmt::format("{} : {}ms", Tag, elapsed.count()));
}

std::string LKUtil::ConvertSecondToTimeString(int64_t second)
{
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

} // namespace framework
