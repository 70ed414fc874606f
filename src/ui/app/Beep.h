#pragma once
// Beep: the system alert sound. Every beep is counted so that tests can tell how many sounded.

void Beep();
// Number of beeps since the program started or since ResetBeepCount().
int BeepCount();
void ResetBeepCount();
