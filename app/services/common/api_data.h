#pragma once

#include "app/core/json.h"
#include "app/services/api/reply_reading.h"

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

// Data steps for ApiClient. The client reads every answer on a thread of its own pool; the records are
// made there too, so that the calling (UI) thread gets finished records and never a JSON tree to read or
// free. A check of the data's kind is part of the answer (its failure is the client's "PARSE_ERROR",
// retried as a malformed answer is); the reading of the records is not: a record that does not read
// fails with its own error, thrown on the calling thread and never retried.
//
//     std::vector<Earnings> earnings = (co_await api.get(path, ApiData::listOf(&Earnings::fromJson))).take();
namespace ApiData
{

// The data as it came (null when absent).
inline Json asIs(const Json &data)
{
    return data;
}
// The data itself when it is a JSON list; TypeError otherwise.
const Json &list(const Json &data);
// The data itself when it is a JSON object; TypeError otherwise.
const Json &object(const Json &data);

// Every element read with the record's reader, in order; the first failure ends the whole read.
template <typename Read> auto readEach(const Json &list, Read read)
{
    std::vector<std::decay_t<decltype(read(list.front()))>> records;
    records.reserve(list.size());
    for (const Json &element : list)
        records.push_back(read(element));
    return records;
}

template <typename T> using Outcome = ReplyReading::Outcome<T>;

// A converter that checks the data with `check` (as part of the answer) and reads the records from what
// it returns with `read` (the caller's own failure; see above).
template <typename Check, typename Read> auto reading(Check check, Read read)
{
    using Checked = std::invoke_result_t<Check &, const Json &>;
    using Records = std::decay_t<std::invoke_result_t<Read &, Checked>>;
    return [check = std::move(check), read = std::move(read)](const Json &data) mutable {
        decltype(auto) checked = check(data);
        try {
            return Outcome<Records>(read(std::forward<Checked>(checked)));
        } catch (...) {
            return Outcome<Records>(std::current_exception());
        }
    };
}

// A converter that reads the records from the data as it came (null when absent), checking nothing.
template <typename Read> auto reading(Read read)
{
    return reading([](const Json &data) -> const Json & { return data; }, std::move(read));
}

// The records of a data list, each read with `read`; the first failure ends the read.
template <typename Read> auto listOf(Read read)
{
    return reading(list, [read = std::move(read)](const Json &items) { return readEach(items, read); });
}

} // namespace ApiData
