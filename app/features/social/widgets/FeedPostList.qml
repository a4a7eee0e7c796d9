import QtQuick
import Orvantis

// A list of posts built while scrolling, with a progress row at the end while more may come. It reports
// every scroll position (the holder decides when to ask for the next page) and a pull past the top.
Item {
    id: root
    signal scrolled(real position, real maxExtent)
    signal refreshRequested
    signal likeTapped(string postId)
    signal deleteRequested(string postId)
    signal userTapped(string userId, var profileArguments)
    signal tradeTapped(string tradeId, var trade)
    signal companyRequested(string location)

    // Rows with the roles "post" (feedPostItem) and "postId".
    property var model
    property string currentUserId
    property bool hasMore: false
    // The list's own top, for headers above the posts.
    property alias header: list.header
    readonly property alias list: list
    // The posts' column: at most as wide as reads well, centred on wide windows.
    readonly property real columnWidth: Math.min(width - 2 * Theme.spacing.lg, 680)

    ListView {
        id: list
        objectName: "postList"
        anchors.fill: parent
        model: root.model
        spacing: Theme.spacing.md
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        topMargin: Theme.spacing.sm
        bottomMargin: Theme.spacing.lg

        onContentYChanged: root.scrolled(contentY - originY + topMargin, Math.max(0, contentHeight + topMargin + bottomMargin - height))
        onDragEnded: {
            if (verticalOvershoot < -80)
                root.refreshRequested()
        }

        delegate: FeedPostCell {
            id: cell
            // The row's "post" role fills the cell's own property.
            required post
            readonly property FeedPostList owner: ListView.view.parent as FeedPostList

            x: (ListView.view.width - width) / 2
            width: cell.owner.columnWidth
            currentUserId: cell.owner.currentUserId
            onLikeTapped: cell.owner.likeTapped(cell.post.postId)
            onDeleteRequested: cell.owner.deleteRequested(cell.post.postId)
            onUserTapped: cell.owner.userTapped(cell.post.userId, cell.post.profileArguments)
            onTradeTapped: cell.owner.tradeTapped(cell.post.tradeId, cell.post.trade)
            onCompanyRequested: location => cell.owner.companyRequested(location)
        }

        footer: Item {
            id: progressRow
            objectName: "progressRow"
            width: ListView.view.width
            height: (ListView.view.parent as FeedPostList).hasMore ? 56 : 0
            visible: height > 0

            // Turning only while the row is in view, when the next page is on its way.
            CircularSpinner {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: progressRow.ListView.view.contentY + progressRow.ListView.view.height > progressRow.y
            }
        }
    }
}
