#include "app/models/trading/option/option_chain_side.h"

#include <algorithm>
#include <cmath>

namespace
{
double distance(const Option &option, double price)
{
    return std::abs(option.strike - price);
}
} // namespace

std::span<const Option> OptionChainSide::optionsAt(size_t strikeIndex) const
{
    const size_t first = begin(strikeIndex);
    return { m_options.data() + first, m_ends[strikeIndex] - first };
}

std::optional<size_t> OptionChainSide::keyIndex(double strike) const
{
    if (std::isnan(strike)) // equal to no key
        return std::nullopt;
    const auto end = m_keysAscending ? m_strikes.begin() + std::ptrdiff_t(m_numberKeys) : m_strikes.end();
    const auto it = m_keysAscending ? std::lower_bound(m_strikes.begin(), end, strike)
                                    : std::find(m_strikes.begin(), end, strike);
    if (it == end || !(*it == strike))
        return std::nullopt;
    return size_t(it - m_strikes.begin());
}

std::span<const Option> OptionChainSide::optionsAtStrike(double strike) const
{
    const auto index = keyIndex(strike);
    return index ? optionsAt(*index) : std::span<const Option>();
}

const Option *OptionChainSide::closestToPrice(double price) const
{
    if (m_options.empty())
        return nullptr;
    if (!m_optionsByStrike || !std::isfinite(price)) {
        // Keep the held option only while it is strictly nearer than the next one.
        const Option *held = &m_options.front();
        for (const Option &next : options().subspan(1)) {
            if (!(distance(*held, price) < distance(next, price)))
                held = &next;
        }
        return held;
    }
    // Strikes ascend, so distances fall up to the price and rise after it: the answer is the last option of
    // the smallest distance, found on either side of the price.
    const auto above = std::upper_bound(
        m_options.begin(), m_options.end(), price, [](double p, const Option &o) { return p < o.strike; });
    const Option *below = above == m_options.begin() ? nullptr : &*(above - 1);
    if (above == m_options.end())
        return below;
    auto last = above;
    while (last + 1 != m_options.end() && distance(*(last + 1), price) == distance(*above, price))
        ++last;
    if (below && distance(*below, price) < distance(*above, price))
        return below;
    return &*last;
}

void OptionChainSide::setOptions(double strike, std::vector<Option> options)
{
    if (const auto index = keyIndex(strike)) {
        replaceOptions(*index, std::move(options));
        return;
    }
    if (!std::isnan(strike)) {
        // Numbers ascend strictly ahead of any NaN key, or the keys are searched one by one.
        if (m_numberKeys != m_strikes.size() || (m_numberKeys > 0 && !(m_strikes.back() < strike)))
            m_keysAscending = false;
        ++m_numberKeys;
    }
    m_strikes.push_back(strike);
    const size_t first = m_options.size();
    m_options.insert(m_options.end(), std::make_move_iterator(options.begin()), std::make_move_iterator(options.end()));
    m_ends.push_back(uint32_t(m_options.size()));
    appendOptionStrikes(std::span<const Option>(m_options).subspan(first));
}

void OptionChainSide::replaceOptions(size_t strikeIndex, std::vector<Option> options)
{
    const auto first = m_options.begin() + std::ptrdiff_t(begin(strikeIndex));
    const auto end = m_options.begin() + std::ptrdiff_t(m_ends[strikeIndex]);
    const auto growth = int64_t(options.size()) - int64_t(end - first);
    const auto at = m_options.erase(first, end);
    m_options.insert(at, std::make_move_iterator(options.begin()), std::make_move_iterator(options.end()));
    for (size_t i = strikeIndex; i < m_ends.size(); ++i)
        m_ends[i] = uint32_t(int64_t(m_ends[i]) + growth);
    m_optionStrikes.clear();
    m_seenStrikes.clear();
    m_optionsByStrike = true;
    appendOptionStrikes(m_options);
}

void OptionChainSide::appendOptionStrikes(std::span<const Option> added)
{
    for (const Option &option : added) {
        const double strike = option.strike;
        if (std::isnan(strike)) {
            // NaN equals nothing, so each one stays.
            m_optionsByStrike = false;
            m_optionStrikes.push_back(strike);
            continue;
        }
        if (m_optionsByStrike && !m_optionStrikes.empty() && strike < m_optionStrikes.back())
            m_optionsByStrike = false;
        if (m_optionsByStrike) {
            if (m_optionStrikes.empty() || m_optionStrikes.back() != strike)
                m_optionStrikes.push_back(strike);
            continue;
        }
        // Out of order: the strikes met so far are found in a set rather than by a scan of them all.
        if (m_seenStrikes.empty()) {
            for (const double seen : m_optionStrikes)
                m_seenStrikes.insert(seen);
        }
        if (m_seenStrikes.insert(strike).second)
            m_optionStrikes.push_back(strike);
    }
}
