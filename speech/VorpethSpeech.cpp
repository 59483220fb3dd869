// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VorpethSpeech.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/speechapi/Modes.h"

namespace {

// String resources of the component.
const char* const kNotInitialized = QT_TRANSLATE_NOOP("TVorpethSpeech", "Speech Engine not initialized");
const char* const kNotFound = QT_TRANSLATE_NOOP("TVorpethSpeech", "Specified Speech Engine not found");
const char* const kNotSelected = QT_TRANSLATE_NOOP("TVorpethSpeech", "Speech Engine not selected");
const char* const kCannotOpenFile = QT_TRANSLATE_NOOP("TVorpethSpeech", "Cannot open file");

QString Resource(const char* text) { return QCoreApplication::translate("TVorpethSpeech", text); }

constexpr DWORD kContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

// A NUL-terminated text field of a speech API record, read as UTF-8 and never beyond the
// field even when the engine left out the NUL.
template <std::size_t N>
QString FieldText(const char (&field)[N]) {
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, N)));
}

// Position of name in list: case-insensitive by Unicode case folding (so "ÄBC" finds
// "äbc"), first match; -1 when absent.
qsizetype IndexOfName(const QStringList& list, const QString& name) {
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The text of the exception being handled, for a diagnostic line.
std::string CaughtText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

// ---- TVorpethSpeech ------------------------------------------------------------------------

TVorpethSpeech::TVorpethSpeech(QObject* owner)
    : QObject(owner), FVersion(QStringLiteral("Vorpeth Speech 1.1.0")), FSelf(std::make_shared<TVorpethSpeech*>(this)) {
  FNotifyKey = 0;
  FOutput = soGeneral;
  EnumerateEngines();
}

TVorpethSpeech::~TVorpethSpeech() {
  FInitialized = false;
  // The engine may keep our sinks (and call them) after this: they find the cell empty.
  *FSelf = nullptr;
  // The members release the engine, attributes, dialogs, enumerator, destinations and
  // sinks, and free the mode description copy.
}

void TVorpethSpeech::SetText(const QStringList& value) { FText = value; }

void TVorpethSpeech::EnumerateEngines() {
  FInitialized = true;
  FSelected = false;
  try {
    FEnum = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator, kContext);
    std::vector<TTSMODEINFOA> modes;
    const HRESULT hr = ReadModes(*FEnum, modes);
    // The modes read before a failure stay listed, as they were when each was read in turn.
    for (const TTSMODEINFOA& info : modes) FEngines.append(FieldText(info.szModeName));
    OleCheck(hr);
  } catch (...) {
    // Not reported: Select and Speak say "Speech Engine not initialized".
    FInitialized = false;
  }
}

void TVorpethSpeech::Select(const QString& Name) {
  if (!FInitialized) throw EVorpethSpeechException(Resource(kNotInitialized));
  const qsizetype i = IndexOfName(FEngines, Name);
  if (i < 0) throw EVorpethSpeechException(Resource(kNotFound));

  FSelected = true;
  try {
    PrepareSinks();

    OleCheck(FEnum->Reset());
    OleCheck(FEnum->Skip(static_cast<ULONG>(i)));
    TTSMODEINFOA info{};
    ULONG fetched = 0;
    OleCheck(FEnum->Next(1, &info, &fetched));
    // The list of modes changed since it was read: there is no description to select.
    if (fetched != 1) OleCheck(E_UNEXPECTED);

    FModeInfo = std::make_unique<TTSMODEINFOA>(info);

    // The attributes and dialogs interfaces are the old engine too: release them with it, so
    // a selection failing from here on leaves no engine alive.
    FAttributes = nullptr;
    FDialogs = nullptr;
    FCentral = nullptr;
    OleCheck(FEnum->Select(info.gModeID, FCentral.put(), GetAudioDestination()));

    RegisterNotifySink();
    ReadEngineInfo(info);
  } catch (...) {
    // The next Speak says "Speech Engine not selected"; the cause goes to standard error.
    FSelected = false;
    std::fprintf(stderr, "tumblewick: the speech engine was not selected: %s\n", CaughtText().c_str());
  }
}

void TVorpethSpeech::CreateAudioDestination() {
  if (FOutput == soFile)
    FAudioFile = CoCreate<IAudioFile>(CLSID_AudioDestFile, kContext);
  else
    FAudioDevice = CoCreate<IAudioMultiMediaDevice>(CLSID_MMAudioDest, kContext);
}

IUnknown* TVorpethSpeech::GetAudioDestination() const {
  if (FOutput == soFile) return FAudioFile.get();
  return FAudioDevice.get();
}

void TVorpethSpeech::PrepareSinks() {
  CreateAudioDestination();
  if (FNotifyKey != 0) {
    if (FCentral) (void)FCentral->UnRegister(FNotifyKey);
    FNotifyKey = 0;
  }
  FBufNotifySink = MakeCom<TTSBufNotifySink>(FSelf);
  FNotifySink = MakeCom<TTSNotifySink>(FSelf);
}

void TVorpethSpeech::RegisterNotifySink() {
  OleCheck(FCentral.query_to(&FAttributes));
  OleCheck(FCentral.query_to(&FDialogs));
  DWORD key = 0;
  OleCheck(FCentral->Register(FNotifySink.get(), IID_ITTSNotifySinkA, &key));
  FNotifyKey = key;
}

void TVorpethSpeech::ReadEngineInfo(const TTSMODEINFOA& info) {
  FEngineInfo.ModeName = FieldText(info.szModeName);
  FEngineInfo.Dialect = FieldText(info.language.szDialect);
  FEngineInfo.MfgName = FieldText(info.szMfgName);
  FEngineInfo.ProductName = FieldText(info.szProductName);
  FEngineInfo.ModeID = QString::fromStdString(GuidToString(info.gModeID));
  FEngineInfo.EngineID = QString::fromStdString(GuidToString(info.gEngineID));
  FEngineInfo.Speaker = FieldText(info.szSpeaker);
  FEngineInfo.Style = FieldText(info.szStyle);
  switch (info.wGender) {
    case GENDER_NEUTRAL:
      FEngineInfo.Gender = QStringLiteral("NEUTRAL");
      break;
    case GENDER_FEMALE:
      FEngineInfo.Gender = QStringLiteral("FEMALE");
      break;
    case GENDER_MALE:
      FEngineInfo.Gender = QStringLiteral("MALE");
      break;
    default:
      break;
  }
  FEngineInfo.Age = info.wAge;
  FEngineInfo.Features = info.dwFeatures;
  FEngineInfo.Interfaces = info.dwInterfaces;

  // The range probe: the engine clamps a request beyond its range to the nearest limit.
  // Results are not checked; each attribute is set back to the value it had.
  ITTSAttributesA* attributes = FAttributes.get();
  WORD savedPitch = 0;
  (void)attributes->PitchGet(&savedPitch);
  (void)attributes->PitchSet(65535);
  (void)attributes->PitchGet(&FEngineInfo.MaxPitch);
  (void)attributes->PitchSet(0);
  (void)attributes->PitchGet(&FEngineInfo.MinPitch);
  (void)attributes->PitchSet(savedPitch);

  DWORD savedRealTime = 0;
  (void)attributes->RealTimeGet(&savedRealTime);
  (void)attributes->RealTimeSet(4294967295u);
  (void)attributes->RealTimeGet(&FEngineInfo.MaxRealTime);
  (void)attributes->RealTimeSet(0);
  (void)attributes->RealTimeGet(&FEngineInfo.MinRealTime);
  (void)attributes->RealTimeSet(savedRealTime);

  DWORD savedSpeed = 0;
  (void)attributes->SpeedGet(&savedSpeed);
  (void)attributes->SpeedSet(4294967295u);
  (void)attributes->SpeedGet(&FEngineInfo.MaxSpeed);
  (void)attributes->SpeedSet(0);
  (void)attributes->SpeedGet(&FEngineInfo.MinSpeed);
  (void)attributes->SpeedSet(savedSpeed);

  FEngineInfo.MaxVolume = 100;
  FEngineInfo.MinVolume = 0;
}

void TVorpethSpeech::Speak() {
  if (!FInitialized) throw EVorpethSpeechException(Resource(kNotInitialized));
  if (!FSelected) throw EVorpethSpeechException(Resource(kNotSelected));
  if (FOutput == soFile) {
    // No file destination: the selection was made for the sound device.
    if (!FAudioFile) throw EVorpethSpeechException(Resource(kCannotOpenFile));
    const std::u16string name = FFilename.toStdU16String();
    if (FAILED(FAudioFile->Set(name.c_str(), AUDIOFILE_NEW))) throw EVorpethSpeechException(Resource(kCannotOpenFile));
  }
  try {
    QByteArray data;
    for (const QString& line : FText) {
      data += line.toUtf8();
      data += "\r\n";
    }
    // QByteArray keeps a NUL after its last byte; it is part of the block handed over.
    SDATA text{data.data(), static_cast<DWORD>(data.size() + 1)};
    OleCheck(FCentral->TextData(CHARSET_TEXT, 0, text, FBufNotifySink.get(), IID_ITTSBufNotifySink));
  } catch (...) {
    // Not reported: the text is simply not spoken.
  }
}

void TVorpethSpeech::Stop() {
  if (!FCentral) return;  // nothing selected yet, or the last selection lost the engine
  OleCheck(FCentral->AudioReset());
}

void TVorpethSpeech::FlushAudioFile() {
  if (FOutput == soFile && FAudioFile) (void)FAudioFile->Flush();
}

// ---- Notify sinks ----------------------------------------------------------------------------

TTSNotifySink::TTSNotifySink(std::shared_ptr<TVorpethSpeech*> owner) : FOwner(std::move(owner)) {
  setObjectName(QStringLiteral("TTSNotifySink"));
}
TTSNotifySink::~TTSNotifySink() = default;

HRESULT TTSNotifySink::AttribChanged(DWORD) { return S_OK; }

HRESULT TTSNotifySink::AudioStart(QWORD) {
  platform::RunGuarded([this] {
    if (TVorpethSpeech* owner = *FOwner; owner && owner->OnStart) owner->OnStart(this);
  });
  return S_OK;
}

HRESULT TTSNotifySink::AudioStop(QWORD) {
  platform::RunGuarded([this] {
    TVorpethSpeech* owner = *FOwner;
    if (!owner) return;
    owner->FlushAudioFile();
    if (owner->OnStop) owner->OnStop(this);
  });
  return S_OK;
}

HRESULT TTSNotifySink::Visual(QWORD, char16_t, char, DWORD hints, PTTSMOUTH mouth) {
  platform::RunGuarded([this, hints, mouth] {
    if (TVorpethSpeech* owner = *FOwner; owner && owner->OnVisual) owner->OnVisual(this, hints, mouth);
  });
  return S_OK;
}

TTSBufNotifySink::TTSBufNotifySink(std::shared_ptr<TVorpethSpeech*> owner) : FOwner(std::move(owner)) {}
TTSBufNotifySink::~TTSBufNotifySink() = default;

HRESULT TTSBufNotifySink::TextDataDone(QWORD, DWORD) { return S_OK; }
HRESULT TTSBufNotifySink::TextDataStarted(QWORD) { return S_OK; }
HRESULT TTSBufNotifySink::BookMark(QWORD, DWORD) { return S_OK; }
HRESULT TTSBufNotifySink::WordPosition(QWORD, DWORD) { return S_OK; }
