import QtQuick
import QtQuick.Controls
import Orvantis

// Shows one navigator's pages: the top page on screen, the pages below it kept alive as they were.
StackView {
    id: view

    required property NavigatorStack navigator

    // Keeps the first `kept` pages and builds the navigator's pages above them.
    function sync(kept) {
        const count = navigator.count()
        if (kept === 0 && count > 0 && depth > 0) {
            const first = navigator.pageAt(0)
            replace(null, RouteScreens.component(first.screen), first.properties, StackView.ReplaceTransition)
            kept = 1
        } else if (kept === 0) {
            clear(StackView.Immediate)
        } else if (depth > kept) {
            pop(get(kept - 1), count > kept ? StackView.Immediate : StackView.PopTransition)
        }
        for (let i = kept; i < count; ++i) {
            const page = navigator.pageAt(i)
            push(RouteScreens.component(page.screen), page.properties, i === count - 1 && i > 0 ? StackView.PushTransition : StackView.Immediate)
        }
    }

    pushEnter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: 24; to: 0; duration: 200; easing.type: Easing.OutCubic }
        }
    }
    pushExit: Transition {}
    popEnter: Transition {}
    popExit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 160; easing.type: Easing.InCubic }
            NumberAnimation { property: "y"; from: 0; to: 24; duration: 160; easing.type: Easing.InCubic }
        }
    }
    replaceEnter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    replaceExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    Connections {
        target: view.navigator
        function onPagesChanged(kept) {
            view.sync(kept)
        }
    }

    Component.onCompleted: sync(0)
}
