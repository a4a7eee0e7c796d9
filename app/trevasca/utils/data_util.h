#pragma once

#include "app/trevasca/entity/k_line_entity.h"

#include <array>
#include <span>

namespace Trevasca
{

// The indicator calculations over a record list, oldest first. Each step writes its fields in place in
// one pass and can run alone; only the bands read another step's output (bollMa). Every step leaves an
// empty list alone.
namespace DataUtil
{

// The periods of KEntity::maValues; the moving-average labels name these.
inline constexpr std::array<int, 3> maPeriods { 5, 10, 20 };

// Every step below, in order.
void calculate(std::span<KLineEntity> list);

void calcMA(std::span<KLineEntity> list);
// bollMa (from record 19), then the bands (from record 20; cleared before).
void calcBOLL(std::span<KLineEntity> list);
void calcVolumeMA(std::span<KLineEntity> list);
void calcKDJ(std::span<KLineEntity> list);
void calcMACD(std::span<KLineEntity> list);
void calcRSI(std::span<KLineEntity> list);
void calcWR(std::span<KLineEntity> list);
void calcCCI(std::span<KLineEntity> list);

} // namespace DataUtil

} // namespace Trevasca
