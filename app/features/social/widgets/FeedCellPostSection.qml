import QtQuick
import QtQuick.Layouts
import Orvantis

// A post's text, with its web addresses, tickers, mentions and hashtags highlighted, and its images:
// one at full width, more as a grid of two columns of which four show (the fourth counts the rest).
// A web address opens in the browser and a ticker asks for its company.
ColumnLayout {
    id: root
    signal companyRequested(string location)

    property feedPostItem post

    spacing: Theme.spacing.md

    // The layout keeps a wrapped text's first measured height (taken before the card had its width), so
    // the text sits in an item whose height follows the laid-out lines.
    Item {
        Layout.fillWidth: true
        implicitHeight: postText.contentHeight
        visible: root.post.hasContent

        Text {
            id: postText
            objectName: "postText"
            width: parent.width
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.post.richText(Theme.colorScheme.primary)
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
            onLinkActivated: link => link.startsWith("/") ? root.companyRequested(link) : Qt.openUrlExternally(link)

            HoverHandler {
                cursorShape: postText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
            }
        }
    }

    FeedPostImage {
        objectName: "singleImage"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        visible: root.post.shownImages.length === 1
        source: root.post.shownImages.length === 1 ? root.post.shownImages[0] : ""
    }

    GridLayout {
        objectName: "imageGrid"
        Layout.fillWidth: true
        visible: root.post.shownImages.length > 1
        columns: 2
        rowSpacing: Theme.spacing.sm
        columnSpacing: Theme.spacing.sm

        Repeater {
            model: root.post.imageTiles

            FeedPostImage {
                id: tile
                // {"url", "moreText"}: the last tile counts the images not shown.
                required property var modelData

                Layout.fillWidth: true
                Layout.preferredHeight: width
                source: tile.modelData.url

                Rectangle {
                    objectName: "moreImages"
                    anchors.fill: parent
                    visible: tile.modelData.moreText !== ""
                    radius: Theme.radii.md
                    color: Theme.tints.scrim

                    Text {
                        anchors.centerIn: parent
                        text: tile.modelData.moreText
                        font: Theme.textTheme.headlineLarge.withWeight(700).font
                        color: Theme.colorScheme.onPrimary
                    }
                }
            }
        }
    }
}
