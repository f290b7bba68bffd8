// The root of the solver's value types, so that a state can be asked whether it equals anything at all.
#pragma once

#include <cstdint>
#include <string>

namespace TessarySolver
{

class Object
{
public:
    virtual ~Object() = default;

    // False for null and for an object of another type.
    virtual bool Equals(const Object* obj) const = 0;
    // Equal objects give equal codes; the value is only meaningful within one run.
    virtual int32_t GetHashCode() const = 0;
    virtual std::string ToString() const = 0;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace TessarySolver
