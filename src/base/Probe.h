/*
 * Defines one zero-filled array of ten ints, shared by the whole program.
 */
#pragma once
inline int spikeProbe[10];
