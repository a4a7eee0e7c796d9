import QtQuick
import QtQuick.Layouts
import Orvantis

// A card section of the Valuation tab (enterprise value, cash flow, yields): the table skeleton while it
// loads, then the explanation and, when there is a card, one card per page.
ColumnLayout {
    id: root

    property var section: ({})
    signal toggled(string key)

    readonly property int status: section.status === undefined ? ScreenStatus.Loading : section.status
    readonly property var cards: section.cards || []
    // One page item per card slot (at most four cards), out of the layout until the pager takes them.
    property list<Item> cardItems: [
        ValuationCard { card: root.cards[0] || ({}) },
        ValuationCard { card: root.cards[1] || ({}) },
        ValuationCard { card: root.cards[2] || ({}) },
        ValuationCard { card: root.cards[3] || ({}) }
    ]
    readonly property var pages: {
        const used = []
        for (let i = 0; i < Math.min(cardItems.length, cards.length); ++i)
            used.push(cardItems[i])
        return used
    }

    spacing: Theme.spacing.md

    // Handed over whenever the cards change, through an untyped reference: neither a binding of the list
    // property nor the compiled typed assignment follows a changing array.
    readonly property var pagerItem: pager
    onPagesChanged: pagerItem.pages = pages
    Component.onCompleted: pagerItem.pages = pages

    SkeletonAnimation {
        Layout.fillWidth: true
        Layout.preferredHeight: skeleton.implicitHeight
        visible: root.status === ScreenStatus.Loading

        SkeletonTable {
            id: skeleton
            anchors.left: parent.left
            anchors.right: parent.right
            rows: root.section.skeletonRows || 2
            columns: root.section.skeletonColumns || 2
        }
    }

    ValuationExplanation {
        objectName: "cardsExplanation"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content
        html: root.section.explanation || ""
        open: root.section.isOpen === true
        onToggled: root.toggled(root.section.showMoreKey)
    }

    PaginatedHorizontalScrollWidget {
        objectName: "cardPager"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content && root.pages.length > 0
        pagerHeight: root.section.pageHeight || 250
        id: pager
    }

}
