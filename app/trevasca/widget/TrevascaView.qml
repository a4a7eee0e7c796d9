import QtQuick
import Orvantis

// The interactive candlestick chart: the item draws, these handlers feed it the gestures. A tap selects
// the candle under it (or records a trend point), a press held long moves the cross line until release,
// a horizontal drag scrolls and flings on release, a touchpad pinch or the mouse wheel with Ctrl held
// zooms (the plain wheel scrolls the page the chart stands in). Keys:
// Left and Right scroll, Home and End go to the oldest and the newest candle, + and - zoom, Escape drops
// the tapped selection.
TrevascaWidget {
    id: chart

    // The latest horizontal velocity of the drag, pixels per second (its release flings with it).
    property real dragVelocity: 0

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: eventPoint => {
            chart.forceActiveFocus(Qt.MouseFocusReason)
            chart.tap(eventPoint.position)
        }
        onLongPressed: chart.longPressStart(point.position)
        onPointChanged: {
            if (chart.isLongPress)
                chart.longPressMove(point.position)
        }
        onPressedChanged: {
            if (!pressed)
                chart.pressReleased()
        }
    }

    DragHandler {
        target: null
        enabled: !chart.isLongPress
        yAxis.enabled: false
        onActiveChanged: {
            if (active) {
                // From the press, so the distance before the drag was recognised scrolls too.
                chart.dragStart(centroid.pressPosition.x)
                chart.dragUpdate(centroid.position.x)
            } else
                chart.dragEnd(chart.dragVelocity)
        }
        onCentroidChanged: {
            if (!active)
                return
            chart.dragVelocity = centroid.velocity.x
            chart.dragUpdate(centroid.position.x)
        }
        onCanceled: chart.dragCancel()
    }

    PinchHandler {
        target: null
        onActiveChanged: active ? chart.pinchStart() : chart.pinchEnd()
        onActiveScaleChanged: {
            if (active)
                chart.pinchUpdate(activeScale)
        }
    }

    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse
        acceptedModifiers: Qt.ControlModifier
        onWheel: event => chart.wheelZoom(event.angleDelta.y)
    }

    TrevascaInfoWindow {
        objectName: "infoWindow"
        info: chart.infoWindow
        width: chart.width / 3
    }

    FocusRing {
        visible: chart.activeFocus
    }
}
