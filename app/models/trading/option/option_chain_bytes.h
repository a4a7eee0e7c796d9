#pragma once

#include "app/models/trading/option/option_chain_model.h"

#include <cstdint>
#include <vector>

namespace simdjson::dom
{
class element;
}

// Reads an option-chain reply's data from simdjson's parse of the reply's bytes, without building a JSON
// tree first: the same chain (and the same TypeError) as OptionChain::fromJson on the same text. Runs on
// any thread; it logs nothing, but names the skipped expiration keys (below 1,000,000,000) in `skipped`.
namespace OptionChainBytes
{
OptionChain read(const simdjson::dom::element &data, std::vector<int64_t> *skipped = nullptr);
}
