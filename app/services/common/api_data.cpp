/*
 * Checks the JSON kind of an answer's data and returns the same reference, or throws a TypeError
 * naming the kind found, such as "data: expected a list, got object".
 */
#include "app/services/common/api_data.h"

#include "app/core/errors.h"

#include <string>

namespace ApiData
{

const Json &list(const Json &data)
{
    if (!data.is_array())
        throw TypeError(std::string("data: expected a list, got ") + data.type_name());
    return data;
}

const Json &object(const Json &data)
{
    if (!data.is_object())
        throw TypeError(std::string("data: expected an object, got ") + data.type_name());
    return data;
}

} // namespace ApiData
