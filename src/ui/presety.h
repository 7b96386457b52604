#ifndef WYLICZAK_PRESETY_H
#define WYLICZAK_PRESETY_H

// Legal blood-alcohol limits in per mille, indexed like comboBox_kraj.
constexpr int liczba_krajow = 39;
extern const float limity_krajow[liczba_krajow];

#endif
