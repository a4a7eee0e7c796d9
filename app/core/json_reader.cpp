#include "app/core/json_reader.h"

#include "app/core/errors.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace JsonReader
{

namespace
{
// Members an object holds before its keys get a hash index; below that a scan is cheaper.
constexpr size_t indexedFrom = 16;

// Builds the value from nlohmann's parse events. Unlike nlohmann's own builder it refuses nesting beyond
// maxDepth and finds a repeated key through a hash index rather than a scan of every member, which
// made a large object quadratic to read.
class DomBuilder
{
public:
    using string_t = Json::string_t;

    bool null() { return place(Json()); }
    bool boolean(bool value) { return place(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return place(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(Json(value)); }
    bool number_float(Json::number_float_t value, const string_t &) { return place(Json(value)); }
    bool string(string_t &value) { return place(Json(std::move(value))); }
    bool binary(Json::binary_t &value) { return place(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t &name);
    bool parse_error(std::size_t, const std::string &, const Json::exception &error)
    {
        m_error = error.what();
        return false;
    }

    Json &result() { return m_root; }
    const std::string &error() const { return m_error; }

private:
    using Members = std::vector<Json::object_t::value_type>; // ordered_map is such a vector
    struct Open {
        Json *value;
        std::unique_ptr<std::unordered_map<std::string, size_t>> keyIndex; // objects of many members
    };

    static Members &members(Json &object) { return object.get_ref<Json::object_t &>(); }
    bool place(Json &&value);
    bool open(Json::value_t type);
    bool close()
    {
        m_open.pop_back();
        return true;
    }

    Json m_root;
    std::vector<Open> m_open;
    Json *m_member = nullptr; // the slot of the key just read
    Json *m_placed = nullptr;
    std::string m_error;
};

bool DomBuilder::place(Json &&value)
{
    if (m_open.empty()) {
        m_root = std::move(value);
        m_placed = &m_root;
    } else if (Json &parent = *m_open.back().value; parent.is_array()) {
        auto &elements = parent.get_ref<Json::array_t &>();
        elements.push_back(std::move(value));
        m_placed = &elements.back();
    } else {
        *m_member = std::move(value);
        m_placed = m_member;
    }
    return true;
}

bool DomBuilder::open(Json::value_t type)
{
    if (m_open.size() >= size_t(maxDepth)) {
        m_error = "JSON nests deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    place(Json(type));
    m_open.push_back({ m_placed, nullptr });
    return true;
}

bool DomBuilder::key(string_t &name)
{
    Open &object = m_open.back();
    Members &all = members(*object.value);
    if (object.keyIndex) {
        const auto [found, added] = object.keyIndex->try_emplace(name, all.size());
        if (!added) {
            m_member = &all[found->second].second;
            return true;
        }
    } else {
        for (auto &member : all) {
            if (member.first == name) {
                m_member = &member.second;
                return true;
            }
        }
        if (all.size() + 1 >= indexedFrom) {
            object.keyIndex = std::make_unique<std::unordered_map<std::string, size_t>>();
            for (size_t i = 0; i < all.size(); ++i)
                object.keyIndex->emplace(all[i].first, i);
            object.keyIndex->emplace(name, all.size());
        }
    }
    all.emplace_back(std::move(name), Json());
    m_member = &all.back().second;
    return true;
}
} // namespace

Json parse(std::string_view text)
{
    DomBuilder builder;
    if (!Json::sax_parse(text.data(), text.data() + text.size(), &builder))
        throw FormatError(builder.error());
    return std::move(builder.result());
}

} // namespace JsonReader
