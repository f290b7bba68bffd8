// One row of the data-sharing popup's partner list: the partner's title on a button that opens its privacy
// page.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace scenes
{

class PartnerLinkCell : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _linkBtn;
    engine::Ref<engine::Label> _btnText;

    // Seconds in which only the first click counts.
    float InputInterval() const { return 0.5f; }

    void OnCreated() override { Bind(); }
    void Init(const std::string& title, const std::string& url);
    void OnClickLink();
    const std::string& Url() const { return _url; }

private:
    void Bind();

    std::string _url;
};

} // namespace scenes
