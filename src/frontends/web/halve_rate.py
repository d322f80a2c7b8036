#!/usr/bin/env python3
"""Writes a 16-bit mono WAV at half its sample rate, each pair of samples averaged (a gentle low
pass, so nothing folds back). The browser build carries the music this way: at 22050 Hz it is half
the download, and a phone's speaker loses nothing of it. A loop of an even number of samples stays
seamless. Usage: halve_rate.py IN.wav OUT.wav"""
import array
import sys
import wave

with wave.open(sys.argv[1], "rb") as source:
    if source.getnchannels() != 1 or source.getsampwidth() != 2:
        sys.exit("halve_rate.py: needs 16-bit mono, got %s" % (source.getparams(),))
    rate = source.getframerate()
    samples = array.array("h", source.readframes(source.getnframes()))
if sys.byteorder != "little":
    samples.byteswap()
halved = array.array("h", ((samples[i] + samples[i + 1]) // 2 for i in range(0, len(samples) - 1, 2)))
if sys.byteorder != "little":
    halved.byteswap()
with wave.open(sys.argv[2], "wb") as target:
    target.setnchannels(1)
    target.setsampwidth(2)
    target.setframerate(rate // 2)
    target.writeframes(halved.tobytes())
