import QtQuick
import QtTest
import Orvantis

// A screen's body switches between its content and the common states on one value; the snack bar
// host shows one notice at a time, with an optional action.
Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: body
        ScreenStateView {
            anchors.fill: parent
            errorText: "Server unavailable"
            emptyText: "No tools match"
            Text { objectName: "content"; text: "Content" }
        }
    }

    Component {
        id: skeleton
        SkeletonBlock { objectName: "skeleton"; width: 200; height: 20 }
    }

    Component {
        id: snacks
        Item {
            anchors.fill: parent
            SnackBarHost { duration: 200 }
        }
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        name: "ScreenStates"
        when: windowShown

        function test_oneValuePicksWhatShows_data() {
            return [
                { tag: "content", status: ScreenStatus.Content, shown: "contentArea" },
                { tag: "loading", status: ScreenStatus.Loading, shown: "loadingView" },
                { tag: "error", status: ScreenStatus.Error, shown: "errorView" },
                { tag: "empty", status: ScreenStatus.Empty, shown: "emptyView" },
            ]
        }

        function test_oneValuePicksWhatShows(data) {
            const view = createTemporaryObject(body, scene, { status: data.status })
            for (const name of ["contentArea", "loadingView", "errorView", "emptyView"])
                compare(findChild(view, name).visible, name === data.shown, name)
        }

        function test_errorShowsTheTextAndRetryAsksOnce() {
            const view = createTemporaryObject(body, scene, { status: ScreenStatus.Error })
            compare(findChild(view, "errorText").text, "Server unavailable")
            spy.target = view
            spy.signalName = "retry"
            spy.clear()
            const retry = findChild(view, "retryButton")
            compare(retry.title, "Retry")
            mouseClick(retry)
            compare(spy.count, 1)
            view.retryable = false
            verify(!retry.visible)
        }

        function test_emptyShowsItsText() {
            const view = createTemporaryObject(body, scene, { status: ScreenStatus.Empty })
            compare(findChild(view, "emptyText").text, "No tools match")
        }

        function test_aSkeletonTakesTheSpinnersPlace() {
            const view = createTemporaryObject(body, scene, { status: ScreenStatus.Loading })
            verify(findChild(view, "loadingIndicator").visible)
            view.loadingSkeleton = skeleton
            verify(!findChild(view, "loadingIndicator").visible)
            tryVerify(() => findChild(view, "skeleton") !== null)
        }

        function test_snackBarShowsReplacesAndGoes() {
            const host = createTemporaryObject(snacks, scene).children[0]
            host.show("Saved")
            verify(host.shown)
            compare(host.text, "Saved")
            verify(!findChild(host, "snackBarAction").visible)
            host.show("Connection lost", "Retry")
            compare(host.text, "Connection lost")
            // Gone after its own 200 ms; the limit stays under the default duration of 4 s.
            tryVerify(() => !host.shown, 3000)
        }

        function test_snackBarActionFiresAndDismisses() {
            const host = createTemporaryObject(snacks, scene).children[0]
            host.duration = 10000
            spy.target = host
            spy.signalName = "actionTriggered"
            spy.clear()
            host.show("Connection lost", "Retry")
            const action = findChild(host, "snackBarAction")
            tryVerify(() => action.visible && host.opacity === 1)
            mouseClick(action)
            compare(spy.count, 1)
            verify(!host.shown)
        }
    }
}
