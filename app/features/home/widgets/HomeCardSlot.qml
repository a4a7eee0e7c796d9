import QtQuick
import Orvantis

// A place in Home's grid for one card of notable stocks (`cardIndex` of the holder's cards; the fifth is
// the moving averages'). The card is made in steps after the page, so opening Home does not wait for it.
Loader {
    id: slot

    required property HomeCubit cubit
    required property int cardIndex

    asynchronous: true

    // By file with initial properties: Qt 6.4's Loader refuses a bound inline component.
    Component.onCompleted: setSource(cardIndex === 4 ? "MovingAveragesCard.qml" : "HomeMarketCard.qml",
                                     { cubit: slot.cubit, cardIndex: slot.cardIndex })
}
