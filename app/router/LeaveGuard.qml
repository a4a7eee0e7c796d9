import QtQuick
import QtQuick.Controls
import Orvantis

// Declared in a routed page, lets the page confirm leaving: while `active`, a back request for the page
// (AppRouter.back: its back control, Escape, the mouse's back button) emits `leaveRequested` instead of
// leaving. The page leaves with AppRouter.pop() once the user agrees.
Item {
    id: guard

    required property Item page
    property bool active: true

    signal leaveRequested()

    // The router's key of the page, from the navigator that its stack view mirrors.
    readonly property string pageKey: {
        const view = page.StackView.view as RouteStack
        const index = page.StackView.index
        return view && index >= 0 ? view.navigator.pageAt(index).state.pageKey : ""
    }
    property string registeredKey: ""

    function register() {
        if (registeredKey !== "")
            AppRouter.setLeaveVeto(registeredKey, false)
        registeredKey = active ? pageKey : ""
        if (registeredKey !== "")
            AppRouter.setLeaveVeto(registeredKey, true)
    }

    onPageKeyChanged: register()
    onActiveChanged: register()
    Component.onCompleted: register()
    Component.onDestruction: AppRouter.setLeaveVeto(registeredKey, false)

    Connections {
        target: AppRouter
        function onLeaveRequested(key) {
            if (key === guard.pageKey)
                guard.leaveRequested()
        }
    }
}
