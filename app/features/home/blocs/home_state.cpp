/*
 * Builds the next home state from the current one. copyWith copies every field, then overwrites
 * those the Changes carry, so a caller passes only what changed and every other field, including
 * lists shared with the previous state, keeps its value.
 */
#include "app/features/home/blocs/home_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

HomeStateV2 HomeStateV2::copyWith(Changes c) const
{
    HomeStateV2 next = *this;
    take(next.isLoading, c.isLoading);
    // errorMessage and userData are optional in the state too, so they are assigned by hand only
    // when present; an absent change can never clear them.
    if (c.errorMessage)
        next.errorMessage = std::move(c.errorMessage);
    if (c.userData)
        next.userData = std::move(c.userData);
    take(next.marketIndices, c.marketIndices);
    take(next.candlesSPY, c.candlesSPY);
    take(next.candlesQQQ, c.candlesQQQ);
    take(next.candlesIWM, c.candlesIWM);
    take(next.dataGainers, c.dataGainers);
    take(next.dataLosers, c.dataLosers);
    take(next.dataMostActive, c.dataMostActive);
    take(next.dataOverbought, c.dataOverbought);
    take(next.dataOversold, c.dataOversold);
    take(next.dataNewHighs, c.dataNewHighs);
    take(next.dataNewLows, c.dataNewLows);
    take(next.dataVolumeHigh, c.dataVolumeHigh);
    take(next.dataVolumeLow, c.dataVolumeLow);
    take(next.dataNearSMA50Above, c.dataNearSMA50Above);
    take(next.dataNearSMA50Below, c.dataNearSMA50Below);
    take(next.dataNearSMA200Above, c.dataNearSMA200Above);
    take(next.dataNearSMA200Below, c.dataNearSMA200Below);
    take(next.sectorPerformance, c.sectorPerformance);
    take(next.aggregateData, c.aggregateData);
    take(next.aggregateDataLight, c.aggregateDataLight);
    take(next.marketBreadth, c.marketBreadth);
    take(next.selectedGraph, c.selectedGraph);
    take(next.selectedSectorChange, c.selectedSectorChange);
    take(next.selectedPriceExtreme, c.selectedPriceExtreme);
    take(next.selectedGainers, c.selectedGainers);
    take(next.selectedNewHighLows, c.selectedNewHighLows);
    take(next.selectedMA, c.selectedMA);
    take(next.selectedDaysMA, c.selectedDaysMA);
    take(next.selectedMAHigherLower, c.selectedMAHigherLower);
    take(next.selectedVolume, c.selectedVolume);
    take(next.maxToShowMap, c.maxToShowMap);
    // Like each field here, a given map replaces the old one whole, so a change to sectionStatus
    // carries every section's entry, not only the one updated.
    take(next.sectionStatus, c.sectionStatus);
    return next;
}
