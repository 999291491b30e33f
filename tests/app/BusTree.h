// SPDX-License-Identifier: GPL-3.0-or-later
// The program's accessible tree as a screen reader reads it off the accessibility bus: every
// object's name, role and description, through the registry's list of applications. It reads on
// a thread of its own, since the program's bridge answers on the window's thread, which must go on
// running its loop meanwhile.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QStringList>
#include <vector>

namespace zevo {

struct BusObject {
  QString service;
  QString path;
};

struct BusControl {
  QString name;
  QString role;  // as the bus names it: "push button", "combo box", …
  QString description;
};

class BusTree {
 public:
  // Reads the tree of the application named application; empty when the bus or the application
  // cannot be found. Blocks: call it from a thread other than the window's.
  static std::vector<BusControl> Read(const QString& application) {
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (address.type() != QDBusMessage::ReplyMessage) return {};
    BusTree tree(QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                               QStringLiteral("zevo-screen-reader")));
    const BusObject registry{QStringLiteral("org.a11y.atspi.Registry"),
                             QStringLiteral("/org/a11y/atspi/accessible/root")};
    std::vector<BusControl> controls;
    for (const BusObject& app : tree.Children(registry)) {
      if (tree.Property(app, QStringLiteral("Name")) == application) tree.Walk(app, controls);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("zevo-screen-reader"));
    return controls;
  }

 private:
  explicit BusTree(QDBusConnection bus) : bus_(std::move(bus)) {}

  // The rows and cells of trees and lists are read in the program's own test, not off the bus.
  void Walk(const BusObject& object, std::vector<BusControl>& controls) const {
    const QString role = Call(object, QStringLiteral("GetRoleName")).value(0).toString();
    controls.push_back({Property(object, QStringLiteral("Name")), role,
                        Property(object, QStringLiteral("Description"))});
    if (kLeaves.contains(role)) return;
    for (const BusObject& child : Children(object)) Walk(child, controls);
  }

  std::vector<BusObject> Children(const BusObject& object) const {
    std::vector<BusObject> children;
    const QVariantList reply = Call(object, QStringLiteral("GetChildren"));
    if (reply.isEmpty()) return children;
    const QDBusArgument list = reply.front().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      QString service;
      QDBusObjectPath path;
      list.beginStructure();
      list >> service >> path;
      list.endStructure();
      children.push_back({service, path.path()});
    }
    list.endArray();
    return children;
  }

  QString Property(const BusObject& object, const QString& name) const {
    QDBusMessage get = QDBusMessage::createMethodCall(
        object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.atspi.Accessible") << name;
    const QDBusMessage reply = bus_.call(get);
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
  }

  QVariantList Call(const BusObject& object, const QString& method) const {
    return bus_
        .call(QDBusMessage::createMethodCall(object.service, object.path,
                                             QStringLiteral("org.a11y.atspi.Accessible"), method))
        .arguments();
  }

  inline static const QStringList kLeaves{QStringLiteral("tree"), QStringLiteral("tree table"),
                                          QStringLiteral("table"), QStringLiteral("list"),
                                          QStringLiteral("menu bar")};
  QDBusConnection bus_;
};

}  // namespace zevo
