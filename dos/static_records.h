// The library's static records as they cross from the DOS player to the host: every record in
// a fixed order, each as a run of fields. Both sides walk the same list, the player to report
// the bytes, the host to put them back into its own records. Records of integers alone go as
// one block (their layout is the same in real mode and on the host); KeyDriverState goes field
// by field without its handler pointers, whose size differs and which mean nothing on the host.
#pragma once

#include "boxes/box_settings.h"
#include "boxes/shadow_settings.h"
#include "keyboard/key_buffer_state.h"
#include "keyboard/key_driver_state.h"
#include "mouse/mouse_state.h"
#include "video/video_state.h"

namespace pcscreen::dos {

// A Visitor has beginRecord(), field(pointer, size) and endRecord().
template <typename Field, typename Visitor>
void visitField(Visitor& v, Field& field) {
    v.field(&field, sizeof field);
}

template <typename Visitor>
void visitKeyDriverState(Visitor& v) {
    KeyDriverState& k = keyDriverState;
    visitField(v, k.enhancedKeyboard);
    visitField(v, k.hotKeysEnabled);
    visitField(v, k.lastKey);
    visitField(v, k.lastChar);
    visitField(v, k.lastScan);
    visitField(v, k.shiftState);
    visitField(v, k.idleRan);
    visitField(v, k.hotKeyRan);
    visitField(v, k.abortKey);
    visitField(v, k.filterBusy);
    visitField(v, k.idleEnabled);
    visitField(v, k.idleTimeout);
    visitField(v, k.idleStart);
    visitField(v, k.idleTimerStarted);
    visitField(v, k.idleKey);
    for (HotKeyEntry& entry : k.HotKeyTable) {
        visitField(v, entry.key);
    }
    visitField(v, k.hotKeyTableSize);
    visitField(v, k.KeyTranslationTable);
}

template <typename Record, typename Visitor>
void visitWholeRecord(Visitor& v, Record& record) {
    v.beginRecord();
    visitField(v, record);
    v.endRecord();
}

// The records that visitStaticRecords walks, by the names the state dump gives them.
inline constexpr const char* transferredRecords[] = {
    "VideoState",
    "ShadowSettings",
    "BoxSettings",
    "KeyDriverState",
    "KeyBufferState",
    "MouseState",
};

template <typename Visitor>
void visitStaticRecords(Visitor& v) {
    visitWholeRecord(v, videoState);
    visitWholeRecord(v, shadowSettings);
    visitWholeRecord(v, boxSettings);
    v.beginRecord();
    visitKeyDriverState(v);
    v.endRecord();
    visitWholeRecord(v, keyBufferState);
    visitWholeRecord(v, mouseState);
}

}  // namespace pcscreen::dos
