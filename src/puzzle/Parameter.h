// The scene singleton that holds the tuning asset and the template references. Readers fetch a value at the
// moment of use (Parameter::I()->Data().PutPieceDuration) and never write one.
#pragma once

#include <filesystem>

#include "framework/Singleton.h"
#include "puzzle/ParameterData.h"

namespace puzzle
{

class Parameter : public framework::LKSingletonBehaviour<Parameter>
{
public:
    Parameter(ParameterData data, TemplateReferencesData templates)
        : _data(std::move(data))
        , _templates(std::move(templates))
    {
    }

    const ParameterData& Data() const { return _data; }
    const TemplateReferencesData& Templates() const { return _templates; }

    // The shipped tuning file; a missing or damaged one gives the defaults and an error line.
    static ParameterData LoadData(const std::filesystem::path& file);

private:
    ParameterData _data;
    TemplateReferencesData _templates;
};

} // namespace puzzle
