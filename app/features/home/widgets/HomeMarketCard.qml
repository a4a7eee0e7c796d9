import QtQuick
import Orvantis

// A card of notable stocks bound to one of the holder's cards: its texts, choice, rows and phase, and
// every choice handed back to the holder.
MarketExtremesCard {
    id: card

    required property HomeCubit cubit
    required property int cardIndex
    readonly property var view: cubit.cards[cardIndex]

    objectName: "card_" + cardIndex
    title: view.title
    subtitle: view.subtitle
    labels: view.labels
    selectedIndex: view.selectedIndex
    rowCount: view.rowCount
    sectionKey: view.sectionKey
    phase: view
    rows: cubit.rowsOf(cardIndex)
    onChoiceSelected: (choice) => card.cubit.selectCardChoice(card.cardIndex, choice)
    onShowMoreClicked: card.cubit.toggleShowMore(card.view.sectionKey)
    onRetryRequested: (section) => card.cubit.retry(section)
}
