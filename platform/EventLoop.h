// SPDX-License-Identifier: GPL-3.0-or-later
// The main thread's COM apartment drained by Qt's event loop (QtCore only).
#pragma once

namespace platform {

// Makes the calling thread's COM apartment drain on Qt's event loop (installs the waker).
// Call after CoInitialize and once a QCoreApplication exists; does nothing otherwise.
// Application does this for the main thread; tests that build their own application
// object call it themselves. Clear the waker (Apartment::SetWaker(nullptr)) before the
// application object goes.
void DrainApartmentOnEventLoop();

}  // namespace platform
