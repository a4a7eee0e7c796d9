import QtQuick
import Orvantis

// The introduction: five illustrated pages to page through or skip. Once it is over (skipped,
// finished, or not to be shown at all) the app goes home.
Item {
    id: root
    objectName: "onboardingScreen"
    readonly property OnboardingCubitV2 cubit: OnboardingCubitV2 {}
    // Nothing is left to show once the introduction is completed, and a failure has nothing to show
    // either: both go on to the app instead of spinning for ever.
    readonly property bool isOver: cubit.state.isCompleted || cubit.state.isError

    onIsOverChanged: if (isOver) leave.start()

    // Going home replaces this page, so it waits until the page has been built.
    Timer {
        id: leave
        interval: 0
        onTriggered: AppRouter.go("/home")
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.surface
    }

    CircularSpinner {
        objectName: "spinner"
        anchors.centerIn: parent
        visible: !root.cubit.state.isLoaded
    }

    OnboardingCarousel {
        id: carousel
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        visible: root.cubit.state.isLoaded
        pages: root.cubit.state.pages
        buttonText: root.cubit.state.buttonText
        onMoved: position => root.cubit.onPagePosition(position)
        onSkipRequested: root.cubit.skipOnboarding()
    }

    Component.onCompleted: cubit.initialize()
    Component.onDestruction: cubit.close()
}
