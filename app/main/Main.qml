import QtQuick
import QtQuick.Window

// Root view of the app.
Window {
    id: root
    objectName: "mainWindow"
    title: "Orvantis"
    minimumWidth: 400
    minimumHeight: 700
    width: 1200
    height: 700
    visible: true
    color: "#0d0f14"
}
