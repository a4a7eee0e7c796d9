import QtQuick
import Orvantis

// The introduction's pages, swiped sideways, with "Skip" at the top right and a next button in a ring
// that fills as the user goes. The next button moves on a page; on the last page it finishes, as "Skip"
// does. The carousel always starts at the first page.
Item {
    id: root
    objectName: "onboardingCarousel"
    // The carousel stands at `position` pages from the first.
    signal moved(real position)
    signal skipRequested

    property list<onboardingPage> pages
    property string buttonText
    readonly property int currentIndex: pager.currentIndex
    readonly property int pageCount: pages.length
    // Movements count from the user's first swipe or press: laying the pages out is none.
    property bool userMoved: false

    function next() {
        userMoved = true
        if (pager.currentIndex >= pageCount - 1)
            root.skipRequested()
        else
            pager.incrementCurrentIndex()
    }

    ButtonBase {
        id: skip
        objectName: "skipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.spacing.md
        anchors.rightMargin: Theme.spacing.lg
        padding: Theme.spacing.sm
        text: "Skip"
        onClicked: root.skipRequested()

        background: Rectangle {
            radius: Theme.radii.sm
            color: skip.down ? Theme.tints.pressedOverlay : "transparent"

            FocusRing {
                visible: skip.visualFocus
                controlRadius: parent.radius
            }
        }

        contentItem: Text {
            text: skip.text
            font: Theme.textTheme.bodyLarge.withSize(20).withWeight(500).font
            color: skip.hovered ? Theme.colorScheme.onSurface : Theme.textTheme.bodyLarge.color
        }
    }

    ListView {
        id: pager
        objectName: "pager"
        anchors.top: skip.bottom
        width: parent.width
        height: Math.min(550, root.height - skip.height - 120)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 500
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.pages
        onMovementStarted: root.userMoved = true
        onContentXChanged: if (root.userMoved && width > 0) root.moved((contentX - originX) / width)

        delegate: Item {
            id: page
            required property onboardingPage modelData
            required property int index
            objectName: "page" + index
            width: ListView.view.width
            height: ListView.view.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 16

                RoundedImage {
                    objectName: "pageImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    readonly property real side: Math.min(360, page.height - 200)
                    width: side
                    height: side
                    radius: 28
                    source: AppAssets.url(page.modelData.imageAsset)
                }

                Text {
                    objectName: "pageTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.modelData.title
                    font: Theme.textTheme.headlineLarge.withSize(30).withWeight(600).font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    objectName: "pageSubtitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 640)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.modelData.subtitle
                    font: Theme.textTheme.bodyLarge.withSize(20).font
                    color: Theme.textTheme.bodyLarge.color
                }
            }
        }
    }

    Item {
        anchors.top: pager.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Text {
            objectName: "buttonText"
            anchors.right: ring.left
            anchors.rightMargin: 16
            anchors.verticalCenter: ring.verticalCenter
            text: root.buttonText
            font: Theme.textTheme.bodyLarge.withSize(18).withWeight(600).font
            color: Theme.colorScheme.onSurface
        }

        ProgressRing {
            id: ring
            objectName: "progressRing"
            anchors.centerIn: parent
            width: 80
            height: 80
            strokeWidth: 4
            duration: 1000
            value: root.pageCount > 0 ? (pager.currentIndex + 1) / root.pageCount : 0
            color: Theme.colorScheme.primary
        }

        ButtonBase {
            id: nextButton
            objectName: "nextButton"
            anchors.centerIn: ring
            width: 55
            height: 55
            text: root.buttonText.length > 0 ? root.buttonText : "Next"
            onClicked: root.next()

            background: Rectangle {
                radius: width / 2
                color: Qt.alpha(Theme.colorScheme.primary, nextButton.down ? 0.7 : nextButton.hovered ? 0.6 : 0.5)

                FocusRing {
                    visible: nextButton.visualFocus
                    controlRadius: parent.radius
                }
            }

            contentItem: IconGlyph {
                glyph: "\uf061"
                size: 20
                color: Theme.colorScheme.onPrimary
            }
        }
    }
}
