// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>

#include "platform/com/com.h"

namespace platform {

void DrainApartmentOnEventLoop() {
  std::shared_ptr<Apartment> apartment = CoGetApartment();
  if (!apartment || !QCoreApplication::instance()) return;
  QCoreApplication* app = QCoreApplication::instance();
  std::weak_ptr<Apartment> weak = apartment;
  apartment->SetWaker([app, weak] {
    // Called from the posting thread, under the apartment's lock (so clearing the waker
    // waits for it): schedule the drain on the owner's event loop.
    QMetaObject::invokeMethod(
        app,
        [weak] {
          if (auto a = weak.lock()) a->Drain();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace platform
