// The tuning values as the puzzle reads them: the scene's tuning asset, or its shipped defaults while a
// scene has none (the creative-recording scene's first frame, tests of single views).
#pragma once

#include "puzzle/Parameter.h"

namespace puzzle
{

inline const ParameterData& Tuning()
{
    static const ParameterData defaults;
    const Parameter* parameter = Parameter::I();
    return parameter ? parameter->Data() : defaults;
}

// The template references, empty without a tuning asset.
inline const TemplateReferencesData& TemplateReferences()
{
    static const TemplateReferencesData none;
    const Parameter* parameter = Parameter::I();
    return parameter ? parameter->Templates() : none;
}

} // namespace puzzle
