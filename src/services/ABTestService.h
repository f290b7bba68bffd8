// Whether a keyword of the master `ab_test` is switched into its test.
#pragma once

#include <string_view>

#include "framework/Singleton.h"

namespace services
{

class ABTestService : public framework::Singleton<ABTestService>
{
public:
    // The first row with that keyword (exact); a keyword the master lacks is an error line and not in test.
    bool IsDuringABTest(std::string_view key) const;
};

} // namespace services
