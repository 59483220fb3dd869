// SPDX-License-Identifier: GPL-3.0-or-later
// TVorpethSpeech: a small, non-visual voice over the speech API. It lists the installed
// engine modes, selects one by name, speaks its Text and stops. All calls are made on the
// thread that entered the COM apartment (the GUI thread); the engine's notifications come
// back on it through the event loop, into the two notify sinks declared below, which turn
// them into the component's events.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Exception.h"
#include "platform/speechapi/speech.h"

// The component's exception: a message only.
class EVorpethSpeechException : public Exception {
 public:
  using Exception::Exception;
};

enum class TSpeechOutput : std::uint8_t {
  soFile = 0,     // speech goes to the wave file named by Filename
  soGeneral = 1,  // speech is played on the sound device
};
using enum TSpeechOutput;

// The description of the selected mode.
struct TVorpethSpeechEngineInfo {
  QString ModeName;
  QString Dialect;
  QString MfgName;
  QString ProductName;
  QString ModeID;    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
  QString EngineID;  // same form
  QString Speaker;
  QString Style;
  QString Gender;  // "NEUTRAL", "FEMALE" or "MALE"
  std::uint32_t Age = 0;
  std::uint32_t Features = 0;
  std::uint32_t Interfaces = 0;
  std::uint16_t MaxPitch = 0;
  std::uint16_t MinPitch = 0;
  std::uint32_t MaxRealTime = 0;
  std::uint32_t MinRealTime = 0;
  std::uint32_t MaxSpeed = 0;
  std::uint32_t MinSpeed = 0;
  std::int32_t MaxVolume = 0;  // set to 100 at every selection
  std::int32_t MinVolume = 0;  // set to 0 at every selection
};

class TVorpethSpeech;

// An event with only its sender. The Sender of every speech event is the notify sink that
// received the notification (a TTSNotifySink), not the component.
using TNotifyEvent = std::function<void(QObject* Sender)>;
// A mouth-shape event: the sink that received it, the engine's hints and its mouth record.
using TVorpethVisualEvent = std::function<void(QObject* Sender, std::uint32_t Hints, PTTSMOUTH Mouth)>;

class TVorpethSpeech : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Filename READ Filename WRITE SetFilename)
  Q_PROPERTY(int Output READ OutputValue WRITE SetOutputValue)
  Q_PROPERTY(QStringList Text READ TextLines WRITE SetText)
  Q_PROPERTY(QString Version READ Version WRITE SetVersion)

 public:
  // Builds the lists, sets the defaults and enumerates the installed engine modes (a failed
  // enumeration is not reported: Initialized() is then false and Select/Speak say so).
  explicit TVorpethSpeech(QObject* owner = nullptr);
  // Releases the engine, the destinations and the sinks. Sinks the engine still holds stop
  // forwarding to the component from here on.
  ~TVorpethSpeech() override;

  // Installed mode names in enumeration order, duplicates kept.
  const QStringList& Engines() const { return FEngines; }
  // Selects the mode named Name (case-insensitive, first match). Raises
  // EVorpethSpeechException "Speech Engine not initialized" or "Specified Speech Engine not
  // found"; any failure inside the engine leaves the component unselected, unreported.
  void Select(const QString& Name);
  // Queues Text on the selected engine and returns at once: every line followed by CR LF,
  // as UTF-8, NUL-terminated. Raises EVorpethSpeechException "Speech Engine not
  // initialized", "Speech Engine not selected", or "Cannot open file" (soFile output whose
  // file destination is missing or cannot open Filename; nothing is queued then). A failure
  // of the engine to queue is swallowed.
  void Speak();
  // Stops speaking and discards queued text. Does nothing when no engine is held. Raises
  // EOleSysError when the engine fails.
  void Stop();

  QString Filename() const { return FFilename; }
  void SetFilename(const QString& value) { FFilename = value; }
  TSpeechOutput Output() const { return FOutput; }
  void SetOutput(TSpeechOutput value) { FOutput = value; }
  QStringList& Text() { return FText; }
  QStringList TextLines() const { return FText; }
  void SetText(const QStringList& value);
  QString Version() const { return FVersion; }
  void SetVersion(const QString&) {}  // writes are discarded

  TNotifyEvent OnStart;
  TNotifyEvent OnStop;
  TVorpethVisualEvent OnVisual;

  const TVorpethSpeechEngineInfo& EngineInfo() const { return FEngineInfo; }
  bool Selected() const { return FSelected; }
  // The selected engine's attributes (speed, pitch, real time); null before the first
  // selection. Owned by the component: valid until the next Select or its destruction.
  ITTSAttributesA* Attributes() const { return FAttributes.get(); }
  bool Initialized() const { return FInitialized; }

  // Called by the notify sink when audio stops: completes the wave file for soFile output
  // (result not checked); nothing otherwise, or when there is no file destination.
  void FlushAudioFile();

 private:
  int OutputValue() const { return static_cast<int>(FOutput); }
  void SetOutputValue(int value) { FOutput = value == static_cast<int>(soFile) ? soFile : soGeneral; }

  void EnumerateEngines();
  void CreateAudioDestination();
  IUnknown* GetAudioDestination() const;
  void PrepareSinks();
  void RegisterNotifySink();
  void ReadEngineInfo(const TTSMODEINFOA& info);

  QStringList FEngines;
  bool FSelected = false;
  QString FFilename;
  ComPtr<IAudioFile> FAudioFile;
  ComPtr<IAudioMultiMediaDevice> FAudioDevice;
  TVorpethSpeechEngineInfo FEngineInfo;
  bool FInitialized = false;
  ComPtr<ITTSAttributesA> FAttributes;
  ComPtr<ITTSCentralA> FCentral;
  ComPtr<ITTSDialogsA> FDialogs;
  ComPtr<ITTSEnumA> FEnum;
  DWORD FNotifyKey = 0;
  TSpeechOutput FOutput = soGeneral;
  QStringList FText;
  ComPtr<ITTSNotifySinkA> FNotifySink;
  ComPtr<ITTSBufNotifySink> FBufNotifySink;
  QString FVersion;
  std::unique_ptr<TTSMODEINFOA> FModeInfo;
  // Shared with the sinks: cleared when the component dies, so a sink the engine still
  // holds never reaches a destroyed component.
  std::shared_ptr<TVorpethSpeech*> FSelf;
};

// The notify sink registered with the engine at every selection. It turns AudioStart,
// AudioStop and Visual into OnStart, OnStop (after completing the wave file) and OnVisual,
// with itself as Sender. Its reference to the component is not counted; once the component
// is gone every notification is answered S_OK and does nothing. An exception from a handler
// is shown through ShowException and the engine still gets S_OK. Main thread only.
class TTSNotifySink final : public QObject, public ComObject<ITTSNotifySinkA> {
  Q_OBJECT

 public:
  explicit TTSNotifySink(std::shared_ptr<TVorpethSpeech*> owner);
  ~TTSNotifySink() override;

  HRESULT AttribChanged(DWORD attribute) override;
  HRESULT AudioStart(QWORD timeStamp) override;
  HRESULT AudioStop(QWORD timeStamp) override;
  HRESULT Visual(QWORD timeStamp, char16_t ipaPhoneme, char enginePhoneme, DWORD hints, PTTSMOUTH mouth) override;

 private:
  std::shared_ptr<TVorpethSpeech*> FOwner;
};

// The sink passed with every TextData: answers S_OK and does nothing else.
class TTSBufNotifySink final : public ComObject<ITTSBufNotifySink> {
 public:
  explicit TTSBufNotifySink(std::shared_ptr<TVorpethSpeech*> owner);
  ~TTSBufNotifySink() override;

  HRESULT TextDataDone(QWORD timeStamp, DWORD flags) override;
  HRESULT TextDataStarted(QWORD timeStamp) override;
  HRESULT BookMark(QWORD timeStamp, DWORD markNum) override;
  HRESULT WordPosition(QWORD timeStamp, DWORD byteOffset) override;

 private:
  std::shared_ptr<TVorpethSpeech*> FOwner;
};
