pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvantis

// A drop-down choice among texts (`model`, a list of texts) in the look of AppTextField: a click, Space or
// Enter opens the list, the arrow keys move the choice. `activated(index)` reports the user's choices.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.sizes.fieldHeight
    leftPadding: 14
    rightPadding: 40
    font: Theme.textTheme.bodyLarge.font
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: displayText

    contentItem: Text {
        objectName: "comboText"
        verticalAlignment: Text.AlignVCenter
        text: control.displayText
        font: control.font
        color: Theme.colorScheme.onSurface
        elide: Text.ElideRight
    }

    indicator: IconGlyph {
        x: control.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\uf078"
        size: 12
        color: Theme.textTheme.bodyMedium.color
    }

    background: Rectangle {
        radius: Theme.radii.md
        color: Theme.tints.fieldFill
        border.width: control.visualFocus || control.popup.visible ? 2 : 1
        border.color: control.visualFocus || control.popup.visible ? Theme.colorScheme.primary
                                          : control.hovered ? Theme.tints.strongBorder : Theme.tints.border
    }

    delegate: T.ItemDelegate {
        id: option
        required property int index
        required property string modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: Theme.sizes.controlHeight
        leftPadding: 14
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        objectName: "option_" + index

        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            text: option.modelData
            font: control.font
            color: control.currentIndex === option.index ? Theme.colorScheme.primary : Theme.colorScheme.onSurface
        }
        background: Rectangle {
            color: option.highlighted || option.hovered ? Theme.tints.hoverOverlay : "transparent"
        }
    }

    popup: T.Popup {
        y: control.height + Theme.spacing.xs
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: Theme.spacing.xs

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: Theme.radii.md
            color: Theme.tints.raisedSurface
            border.width: 1
            border.color: Theme.tints.border
        }
    }
}
