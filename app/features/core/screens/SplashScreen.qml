import QtQml
import QtQuick
import QtQuick.Layouts
import Orvantis

// What the user sees while the app starts: the app icon, its name and a rotating status line that
// slides and fades in. When start-up has failed, the failure and a way to quit take the status line's
// place, so a failure never looks like endless loading.
Item {
    id: root
    objectName: "splashScreen"

    // Start-up's failure; empty while start-up runs.
    property string errorMessage: ""
    // Paints the brand colour under the picture; off where the window behind is that colour already.
    property bool fillsBackground: true
    readonly property bool failed: errorMessage.length > 0
    readonly property alias message: messageLine.text

    // Progress of the current message's slide-in and fade runs (0 to 1).
    property real slideProgress: 0
    property real fadeProgress: 0

    function startAnimationCycle() {
        slideForward.start()
        fadeForward.start()
    }

    readonly property SplashCubit cubit: SplashCubit {}

    Rectangle {
        anchors.fill: parent
        visible: root.fillsBackground
        color: Theme.tints.brandBackground
    }

    Image {
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        fillMode: Image.PreserveAspectFit
        source: AppAssets.backgroundImage
        // Decoded on Qt's image thread: the window shows at once and the picture joins it.
        asynchronous: true
    }

    WindowDragArea {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 40
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 0

        RoundedImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            radius: 100
            source: AppAssets.url("assets/app_icon/1024.png")
        }

        Text {
            objectName: "productName"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.xl
            text: "Orvantis"
            font: Theme.textTheme.headlineLarge.withWeight(700).font
            color: Theme.tints.onBrand
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 60
            visible: !root.failed

            Text {
                id: messageLine
                objectName: "messageLine"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                text: root.cubit.state.message
                font: Theme.textTheme.bodyLarge.withWeight(500).font
                color: Theme.tints.onBrandMuted
                opacity: root.cubit.messageOpacity(root.fadeProgress)
                transform: Translate {
                    y: root.cubit.slideOffset(root.slideProgress) * messageLine.height
                }
            }
        }

        CircularSpinner {
            objectName: "spinner"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.xl
            visible: !root.failed
        }

        Text {
            objectName: "errorText"
            Layout.fillWidth: true
            Layout.topMargin: 60
            visible: root.failed
            text: root.errorMessage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.error
        }

        MainButton {
            objectName: "quitButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.xxl
            visible: root.failed
            title: "Quit"
            gradientType: GradientType.Primary
            padding: 12
            leftPadding: 40
            rightPadding: 40
            onClicked: WindowFrame.close()
        }
    }

    NumberAnimation {
        id: slideForward
        target: root
        property: "slideProgress"
        to: 1
        duration: 800
    }

    NumberAnimation {
        id: fadeForward
        target: root
        property: "fadeProgress"
        to: 1
        duration: 800
    }

    // Fades the message out from wherever the fade stands; only a run that completes moves on.
    NumberAnimation {
        id: fadeReverse
        target: root
        property: "fadeProgress"
        to: 0
        onFinished: {
            root.cubit.changeMessage()
            root.slideProgress = 0
            root.fadeProgress = 0
            root.startAnimationCycle()
        }
    }

    Timer {
        interval: 800
        repeat: true
        running: !root.failed
        onTriggered: {
            fadeForward.stop()
            fadeReverse.stop()
            fadeReverse.duration = root.fadeProgress * 800
            fadeReverse.start()
        }
    }

    Component.onCompleted: startAnimationCycle()
    Component.onDestruction: cubit.close()
}
