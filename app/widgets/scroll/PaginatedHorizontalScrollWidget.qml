import QtQuick
import Orvantis

// A horizontal pager, one page per child, with a row of dots that follows the page nearest the
// centre. With no children it shows nothing; with one it shows the page without dots.
Item {
    id: root

    // One item per page, in page order; each is sized to its page.
    default property list<Item> pages
    // Height of the paged area.
    property real pagerHeight: 200
    readonly property PaginatedHorizontalScrollCubit cubit: PaginatedHorizontalScrollCubit {}
    readonly property int currentPage: cubit.state.currentPage

    implicitWidth: 320
    implicitHeight: pages.length === 0 ? 0 : pagerHeight + (pages.length > 1 ? 16 + 8 : 0)
    visible: pages.length > 0

    ListView {
        id: pager
        objectName: "pager"
        width: parent.width
        height: root.pagerHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Math.max(0, width * root.pages.length)
        clip: true
        model: root.pages
        delegate: Item {
            id: page
            required property Item modelData
            width: ListView.view.width
            height: ListView.view.height

            PageSlot {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                content: page.modelData
            }
        }
        onContentXChanged: root.cubit.onScrolled(contentX - originX, width, count)
        // A new set of pages keeps the page it was on.
        onCountChanged: if (count > 0) positionViewAtIndex(Math.min(root.currentPage, count - 1), ListView.Beginning)
    }

    Row {
        objectName: "indicator"
        anchors.top: pager.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.pages.length > 1

        Repeater {
            model: root.cubit.state.litDots(root.pages.length)
            Item {
                required property bool modelData
                readonly property bool lit: modelData
                objectName: "dot"
                width: 16
                height: 8

                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    radius: 4
                    color: parent.lit ? Theme.colorScheme.primary : Theme.tints.inactiveIndicator
                }
            }
        }
    }
    Component.onDestruction: cubit.close()
}
