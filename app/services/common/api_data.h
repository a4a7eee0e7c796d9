#pragma once

#include "app/core/json.h"

#include <utility>
#include <vector>

// Data steps for ApiClient that only check the kind of the envelope's "data". The records are read once
// the client has returned, so a record that does not read fails with its own error (and is not retried
// as a malformed answer would be).
namespace ApiData
{

// The data as it came (null when absent).
inline Json asIs(const Json &data)
{
    return data;
}
// The data itself when it is a JSON list; TypeError otherwise.
Json list(const Json &data);
// The data itself when it is a JSON object; TypeError otherwise.
Json object(const Json &data);

// Every element read with the record's reader, in order; the first failure ends the whole read.
template <typename Read> auto readEach(const Json &list, Read read)
{
    std::vector<std::decay_t<decltype(read(list.front()))>> records;
    records.reserve(list.size());
    for (const Json &element : list)
        records.push_back(read(element));
    return records;
}

} // namespace ApiData
