/*
 * Adapts simdjson's parsed DOM to the generic chain reader. ParsedBytes supplies
 * OptionChainReading::readChain with the value, object and list types and the accessors it reads
 * through. The strict accessors answer with an empty optional when the kind does not match. The
 * lenient ones turn numbers and numeric strings into values and anything else into 0. read passes
 * the parsed data on with a callback that records each skipped expiration only when the caller
 * gave a vector.
 */
#include "app/models/trading/option/option_chain_bytes.h"

#include "app/models/trading/option/option_chain_reading.h"

#include "app/core/simdjson_dom.h"

#include <cstdint>

namespace
{
using simdjson::dom::element;
using simdjson::dom::element_type;

// simdjson's parse: an object may repeat a key; integers beyond 64 bits never get here (they fail the
// parse, and the caller reads such a reply with the JSON tree instead).
struct ParsedBytes {
    using Value = element;
    using Object = simdjson::dom::object;
    using List = simdjson::dom::array;
    static constexpr bool repeatsKeys = true;

    // INT64, UINT64 and DOUBLE elements all report as "number"; the return after the switch covers
    // a type outside the listed cases.
    static const char *typeName(Value value)
    {
        switch (value.type()) {
        case element_type::ARRAY:
            return "array";
        case element_type::OBJECT:
            return "object";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return "number";
        case element_type::STRING:
            return "string";
        case element_type::BOOL:
            return "boolean";
        case element_type::NULL_VALUE:
            return "null";
        }
        return "null";
    }
    static std::optional<Object> asObject(Value value)
    {
        Object object;
        // simdjson's get returns an error code that is zero on success, so a true result means the
        // value is not of that kind. asList, asText and asBoolean follow the same pattern.
        return value.get(object) ? std::nullopt : std::optional<Object>(object);
    }
    static std::optional<List> asList(Value value)
    {
        List list;
        return value.get(list) ? std::nullopt : std::optional<List>(list);
    }
    template <typename F> static void forEachMember(Object object, F f)
    {
        // Members come in document order, repeated keys included; the callback decides what a
        // repeat means.
        for (const auto field : object)
            f(field.key, field.value);
    }
    template <typename F> static void forEachElement(List list, F f)
    {
        for (const element item : list)
            f(item);
    }
    static size_t size(List list) { return list.size(); }
    static std::optional<std::string_view> asText(Value value)
    {
        std::string_view text;
        return value.get(text) ? std::nullopt : std::optional<std::string_view>(text);
    }
    static std::optional<int64_t> asInteger(Value value)
    {
        // UINT64 holds only values beyond the signed range.
        return value.type() == element_type::INT64 ? std::optional<int64_t>(value.get_int64().value_unsafe())
                                                   : std::nullopt;
    }
    static std::optional<bool> asBoolean(Value value)
    {
        bool flag = false;
        return value.get(flag) ? std::nullopt : std::optional<bool>(flag);
    }
    // Strings go through NumberParse::parseDouble, so "12.5" reads 12.5 and "abc" reads 0.0.
    // Booleans, null, arrays and objects read 0.0.
    static double lenientDouble(Value value)
    {
        switch (value.type()) {
        case element_type::INT64:
            return double(value.get_int64().value_unsafe());
        case element_type::UINT64:
            // A UINT64 is converted to double and may lose low digits.
            return double(value.get_uint64().value_unsafe());
        case element_type::DOUBLE:
            return value.get_double().value_unsafe();
        case element_type::STRING:
            return NumberParse::parseDouble(value.get_string().value_unsafe()).value_or(0.0);
        default:
            return 0.0;
        }
    }
    static int64_t lenientInt(Value value)
    {
        switch (value.type()) {
        case element_type::INT64:
            return value.get_int64().value_unsafe();
        case element_type::UINT64:
            // A UINT64 element lies above the signed range, so it clamps to INT64_MAX. A double
            // goes through toInt on a Json holding it, and a string through NumberParse::parseInt,
            // which falls back to 0.
            return INT64_MAX;
        case element_type::DOUBLE:
            return toInt(Json(value.get_double().value_unsafe()));
        case element_type::STRING:
            return NumberParse::parseInt(value.get_string().value_unsafe()).value_or(0);
        default:
            return 0;
        }
    }
};
} // namespace

namespace OptionChainBytes
{
OptionChain read(const simdjson::dom::element &data, std::vector<int64_t> *skipped)
{
    // The pointer is captured by value. With a null pointer, skipped expirations go unrecorded and
    // nothing is logged.
    return OptionChainReading::readChain<ParsedBytes>(data, [skipped](int64_t expiration) {
        if (skipped)
            skipped->push_back(expiration);
    });
}
} // namespace OptionChainBytes
