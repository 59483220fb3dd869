// SPDX-License-Identifier: GPL-3.0-or-later
// The speech API as the speech component uses it: class and interface identifiers,
// the mode description and mouth records, and the interfaces with the methods called.
// The runtime behind them is platform/tts. Strings are 8-bit (UTF-8 on this system),
// except file names, which are UTF-16.
#pragma once

#include "platform/com/com.h"

// ---- Records ----------------------------------------------------------------------------

inline constexpr std::size_t TTSI_NAMELEN = 262;  // mode texts, NUL included
inline constexpr std::size_t LANG_LEN = 64;       // dialect text, NUL included

using LANGID = WORD;

struct LANGUAGEA {
  LANGID LanguageID;  // primary language in the low 10 bits, sub-language above
  char szDialect[LANG_LEN];
};

inline constexpr WORD GENDER_NEUTRAL = 0;
inline constexpr WORD GENDER_FEMALE = 1;
inline constexpr WORD GENDER_MALE = 2;

// The description of one engine mode, as the enumerator hands it out.
struct TTSMODEINFOA {
  GUID gEngineID;
  char szMfgName[TTSI_NAMELEN];
  char szProductName[TTSI_NAMELEN];
  GUID gModeID;
  char szModeName[TTSI_NAMELEN];
  LANGUAGEA language;
  char szSpeaker[TTSI_NAMELEN];
  char szStyle[TTSI_NAMELEN];
  WORD wGender;
  WORD wAge;
  DWORD dwFeatures;        // TTSFEATURE_* bits
  DWORD dwInterfaces;      // TTSI_* bits: the interfaces the engine answers
  DWORD dwEngineFeatures;  // engine-specific bits
};
static_assert(sizeof(TTSMODEINFOA) == 1424);

// The mouth shape sent with each phoneme (0 = closed or lowest, 255 = widest or highest).
struct TTSMOUTH {
  BYTE bMouthHeight;
  BYTE bMouthWidth;
  BYTE bMouthUpturn;
  BYTE bJawOpen;
  BYTE bTeethUpperVisible;
  BYTE bTeethLowerVisible;
  BYTE bTonguePosn;
  BYTE bLipTension;
};
using PTTSMOUTH = TTSMOUTH*;

// Text handed to the engine: a byte block and its size (the NUL counted).
struct SDATA {
  void* pData;
  DWORD dwSize;
};

// Character sets for TextData.
using VOICECHARSET = DWORD;
inline constexpr VOICECHARSET CHARSET_TEXT = 0;  // plain text: nothing in it is markup

// Feature bits of TTSMODEINFOA::dwFeatures.
inline constexpr DWORD TTSFEATURE_ANYWORD = 0x0001;       // speaks any word, spelled or not
inline constexpr DWORD TTSFEATURE_VOLUME = 0x0002;        // volume can be set
inline constexpr DWORD TTSFEATURE_SPEED = 0x0004;         // speed can be set
inline constexpr DWORD TTSFEATURE_PITCH = 0x0008;         // pitch can be set
inline constexpr DWORD TTSFEATURE_VISUAL = 0x0040;        // mouth shapes through Visual
inline constexpr DWORD TTSFEATURE_WORDPOSITION = 0x0080;  // word positions through WordPosition
inline constexpr DWORD TTSFEATURE_PCOPTIMIZED = 0x0100;   // tuned for computer speakers
inline constexpr DWORD TTSFEATURE_THREADSAFE = 0x1000;    // may be called from any thread

// Interface bits of TTSMODEINFOA::dwInterfaces.
inline constexpr DWORD TTSI_ITTSATTRIBUTES = 0x0002;
inline constexpr DWORD TTSI_ITTSCENTRAL = 0x0004;
inline constexpr DWORD TTSI_ITTSDIALOGS = 0x0008;

// Flags of ITTSBufNotifySink::TextDataDone.
inline constexpr DWORD TTSBNS_ABORTED = 0x0001;  // the text was cut off by AudioReset

// ---- Class identifiers -----------------------------------------------------------------

inline constexpr CLSID CLSID_TTSEnumerator = MakeGuid("{D67C0280-C743-11CD-80E5-00AA003E4B50}");
inline constexpr CLSID CLSID_MMAudioDest = MakeGuid("{CB96B400-C743-11CD-80E5-00AA003E4B50}");
inline constexpr CLSID CLSID_AudioDestFile = MakeGuid("{D4623720-E4B9-11CF-8D56-00A0C9034A7E}");

// ---- Interfaces --------------------------------------------------------------------------

struct ITTSCentralA;

// Called back by the engine about one text, on the apartment thread of the caller of
// TextData. Every method returns S_OK.
struct ITTSBufNotifySink : IUnknown {
  static constexpr IID kIid = MakeGuid("{E4963D40-C743-11CD-80E5-00AA003E4B50}");
  virtual HRESULT TextDataDone(QWORD timeStamp, DWORD flags) = 0;
  virtual HRESULT TextDataStarted(QWORD timeStamp) = 0;
  virtual HRESULT BookMark(QWORD timeStamp, DWORD markNum) = 0;
  virtual HRESULT WordPosition(QWORD timeStamp, DWORD byteOffset) = 0;

 protected:
  ~ITTSBufNotifySink() = default;
};

// Called back by the engine about its audio, on the apartment thread of the caller of
// Register. Every method returns S_OK.
struct ITTSNotifySinkA : IUnknown {
  static constexpr IID kIid = MakeGuid("{05EB6C6F-DBAB-11CD-B3CA-00AA0047BA4F}");
  virtual HRESULT AttribChanged(DWORD attribute) = 0;
  virtual HRESULT AudioStart(QWORD timeStamp) = 0;
  virtual HRESULT AudioStop(QWORD timeStamp) = 0;
  virtual HRESULT Visual(QWORD timeStamp, char16_t ipaPhoneme, char enginePhoneme, DWORD hints, PTTSMOUTH mouth) = 0;

 protected:
  ~ITTSNotifySinkA() = default;
};

// One selected engine mode, bound to an audio destination.
struct ITTSCentralA : IUnknown {
  static constexpr IID kIid = MakeGuid("{05EB6C6A-DBAB-11CD-B3CA-00AA0047BA4F}");
  // Copies the text, queues it and returns at once; it is spoken after the texts queued
  // before it. notify (may be null) receives the notifications of this text.
  virtual HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA text, IUnknown* notify, const IID& notifyIid) = 0;
  // Stops at once and discards all queued text. Once it returns no sample of earlier text
  // is played.
  virtual HRESULT AudioReset() = 0;
  // Attaches a notify sink (ITTSNotifySinkA); *key receives a non-zero key.
  virtual HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) = 0;
  virtual HRESULT UnRegister(DWORD key) = 0;

 protected:
  ~ITTSCentralA() = default;
};

// Attribute codes passed to ITTSNotifySinkA::AttribChanged.
inline constexpr DWORD TTSNSAC_PITCH = 1;
inline constexpr DWORD TTSNSAC_REALTIME = 2;
inline constexpr DWORD TTSNSAC_SPEED = 3;

// Voice attributes of an engine. A request beyond the engine's range is clamped to the
// nearest limit.
struct ITTSAttributesA : IUnknown {
  static constexpr IID kIid = MakeGuid("{0FD6E2A1-E77D-11CD-B3CA-00AA0047BA4F}");
  virtual HRESULT PitchGet(WORD* pitch) = 0;  // Hz
  virtual HRESULT PitchSet(WORD pitch) = 0;
  virtual HRESULT RealTimeGet(DWORD* realTime) = 0;  // share of real time given to synthesis, 100 = all
  virtual HRESULT RealTimeSet(DWORD realTime) = 0;
  virtual HRESULT SpeedGet(DWORD* speed) = 0;  // words per minute
  virtual HRESULT SpeedSet(DWORD speed) = 0;

 protected:
  ~ITTSAttributesA() = default;
};

// The engine's dialogs. Nothing of it is called here; an engine must answer it.
struct ITTSDialogsA : IUnknown {
  static constexpr IID kIid = MakeGuid("{05EB6C6B-DBAB-11CD-B3CA-00AA0047BA4F}");

 protected:
  ~ITTSDialogsA() = default;
};

// Walks the installed engine modes and creates engines.
struct ITTSEnumA : IUnknown {
  static constexpr IID kIid = MakeGuid("{05EB6C6D-DBAB-11CD-B3CA-00AA0047BA4F}");
  // Copies up to count descriptions into modes; *fetched (may be null when count is 1)
  // receives how many. S_FALSE when fewer than count were left.
  virtual HRESULT Next(ULONG count, TTSMODEINFOA* modes, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  // Creates the engine of the mode, bound to audio (a destination object).
  virtual HRESULT Select(const GUID& modeId, ITTSCentralA** central, IUnknown* audio) = 0;

 protected:
  ~ITTSEnumA() = default;
};

// The sound-device destination. The engine drives it; the component only creates it.
struct IAudioMultiMediaDevice : IUnknown {
  static constexpr IID kIid = MakeGuid("{B68AD320-C743-11CD-80E5-00AA003E4B50}");

 protected:
  ~IAudioMultiMediaDevice() = default;
};

inline constexpr DWORD AUDIOFILE_APPEND = 0;  // Set: text goes on into the open file
inline constexpr DWORD AUDIOFILE_NEW = 1;     // Set: text queued after this goes to a new file

// The wave-file destination.
struct IAudioFile : IUnknown {
  static constexpr IID kIid = MakeGuid("{FD7C2320-3D6D-11B9-C000-FED6CBA3B1A9}");
  // Names the file the text queued after this call is written to. Failure when it cannot
  // be created.
  virtual HRESULT Set(const char16_t* fileName, DWORD flags) = 0;
  // Completes the file written so far: header and data on disk, a valid wave file.
  virtual HRESULT Flush() = 0;

 protected:
  ~IAudioFile() = default;
};

inline constexpr const IID& IID_ITTSEnumA = ITTSEnumA::kIid;
inline constexpr const IID& IID_ITTSCentralA = ITTSCentralA::kIid;
inline constexpr const IID& IID_ITTSAttributesA = ITTSAttributesA::kIid;
inline constexpr const IID& IID_ITTSDialogsA = ITTSDialogsA::kIid;
inline constexpr const IID& IID_ITTSNotifySinkA = ITTSNotifySinkA::kIid;
inline constexpr const IID& IID_ITTSBufNotifySink = ITTSBufNotifySink::kIid;
inline constexpr const IID& IID_IAudioMultiMediaDevice = IAudioMultiMediaDevice::kIid;
inline constexpr const IID& IID_IAudioFile = IAudioFile::kIid;
