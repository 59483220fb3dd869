// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's UUIDs as the speech API's GUIDs, for the engines' mode and engine identifiers. Kept
// out of the public headers: Qt is the runtime's private dependency.
#pragma once

#include <QUuid>

#include "platform/speechapi/speech.h"

namespace tts {

// A UUID as a GUID (same fields, same byte order).
GUID ToGuid(const QUuid& u);

}  // namespace tts
