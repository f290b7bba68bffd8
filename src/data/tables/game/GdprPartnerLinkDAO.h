// A partner's privacy link on the consent screen.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Reads a partner's link from `gdpr_partner_link` as two texts, a title and a URL; the DAO names
// the table and binds each column to its DTO field.
struct GdprPartnerLinkDTO : MasterVO
{
    int Id = 0;
    std::string Title;
    std::string Url;
};

class GdprPartnerLinkDAO : public MasterDAO<GdprPartnerLinkDTO>
{
public:
    std::string_view TableName() const override { return "gdpr_partner_link"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("title", &GdprPartnerLinkDTO::Title);
        SetColumn("url", &GdprPartnerLinkDTO::Url);
    }
};

} // namespace data::game
