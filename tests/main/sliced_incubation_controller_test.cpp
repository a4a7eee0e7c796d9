/*
 * Builds a QML component with 3000 list elements and creates it with an asynchronous incubator
 * under SlicedIncubationController. The event loop is then turned until the creation is done.
 */
#include "app/main/sliced_incubation_controller.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlListReference>
#include <gtest/gtest.h>

// Objects made asynchronously are made a slice at a time, one slice per turn of the event loop, until
// all are made.
TEST(SlicedIncubationController, MakesAsynchronousObjectsOverSeveralTurnsOfTheEventLoop)
{
    QQmlEngine engine;
    SlicedIncubationController controller(1);
    // The engine asks this controller when to run incubation, so the objects are made only while
    // events are processed.
    engine.setIncubationController(&controller);
    QByteArrayList parts;
    for (int i = 0; i < 3000; ++i)
        parts.append("QtObject { property int index: " + QByteArray::number(i) + " }");
    const QByteArray source = "import QtQml\nQtObject { property list<QtObject> parts: [" + parts.join(",\n") + "] }\n";
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    EXPECT_TRUE(incubator.isLoading());
    int turns = 0;
    // The bound of 100000 turns stops the loop if incubation never finishes.
    while (incubator.isLoading() && turns < 100'000) {
        QCoreApplication::processEvents();
        ++turns;
    }
    ASSERT_TRUE(incubator.isReady());
    // More than one turn shows that the work was split, not done at once.
    EXPECT_GT(turns, 1);
    EXPECT_EQ(controller.incubatingObjectCount(), 0);
    // The created object is held in a unique_ptr so that it is deleted when the test ends.
    std::unique_ptr<QObject> made(incubator.object());
    EXPECT_EQ(QQmlListReference(made.get(), "parts").count(), 3000);
}
