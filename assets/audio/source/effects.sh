# shellcheck shell=bash
# The effects, read by scripts/render-audio. A recipe lays down layers, then `effect` mixes them.
# Every layer starts with AT (seconds) and DB (its peak, relative to the other layers):
#
#   tone    AT DB SECONDS HZ[/HZ] [sox effects]            a struck, decaying sine, perhaps gliding
#   hit     AT DB SECONDS LOW-HIGH [sox effects]           a struck, decaying band of noise
#   swish   AT DB SECONDS LOW-HIGH [sox effects]           a band of noise that swells and dies
#   steady  AT DB SECONDS LOW-HIGH [sox effects]           an even band of noise
#   crackle AT DB SECONDS LOW-HIGH DENSITY DECAY [effects] see crackle.awk
#   notes   AT DB PROGRAM ABC [sox effects]                General MIDI; a plain note lasts 1/16 s
#   meow    SECONDS PITCH MOUTH [TRILL]                    see meow.awk
#
#   effect  NAME DB [sox effects]                          DB is relative to the common loudness
#   looped_effect NAME DB SECONDS                          what sounds after SECONDS wraps round

readonly CELESTA=8 GLOCKENSPIEL=9 VIBRAPHONE=11 MARIMBA=12 XYLOPHONE=13 PIZZICATO=45 HARP=46
readonly STRINGS=48 TRUMPET=56 BRASS=61 BASSOON=70 KALIMBA=108 WOODBLOCK=115

# A greeting, a kitten, a rolled question, a sleepy grumble and a double mew.
meow 0.62 "520 720 780 690 560 470" "m e a a o u"; effect Meow0 -1
meow 0.34 "860 1120 1150 900" "m e e a u"; effect Meow1 -1
meow 0.52 "410 440 520 700 880" "m u u e a o" 0.5; effect Meow2 -1
meow 0.85 "430 560 540 490 420 340" "m e a a o o u"; effect Meow3 -1
meow 0.66 "680 900 760 640 930 850 600" "m e a m e a o u"; effect Meow4 -1

# An axe: the bite, the trunk's knock, then splinters.
hit 0 -2 0.12 1200-5000
hit 0 0 0.35 250-1100
tone 0 -3 0.35 230/170
tone 0 -7 0.22 540
crackle 0.03 -11 0.22 1200-5500 70 0.004 fade t 0 -0 0.15
effect ActionWood 0

# A pick rings on stone and gravel falls.
hit 0 0 0.1 1800-9000
hit 0 -4 0.3 300-1600
tone 0 -6 0.45 2140
tone 0 -9 0.35 3370
tone 0 -13 0.25 5210
tone 0 -6 0.2 150/100
crackle 0.07 -8 0.38 700-5000 55 0.006 fade t 0 -0 0.25
effect ActionRock -1

# Leaves rustle and the root lets go.
swish 0 -6 0.24 2200-7500 tremolo 34 70
crackle 0.02 -3 0.2 1500-7000 160 0.002
tone 0.17 -5 0.16 260/720
hit 0.17 -6 0.25 900-4500
effect ActionWeed -2

# Three hammer blows, the nail's note rising as it sinks.
for blow in "0 1480" "0.19 1620" "0.38 1790"; do
  read -r at nail <<<"$blow"
  hit "$at" -3 0.12 600-4200
  tone "$at" -2 0.22 340/300
  tone "$at" -8 0.2 "$nail"
done
effect ActionBuild 0

# The line whips out, the reel ticks and the float plops in.
swish 0 -9 0.2 1200-4200
for at in 0.1 0.13 0.16 0.195 0.235 0.28 0.33; do hit "$at" -10 0.03 2500-6000; done
tone 0.42 0 0.3 240/1100
hit 0.43 -9 0.6 900-6000
tone 0.55 -11 0.14 750/1600
tone 0.65 -16 0.12 1000/2000
effect ActionFishing -1

# A bucket dips and gurgles full.
swish 0 -7 0.6 500-3600 tremolo 13 60
for bubble in "0.04 -2 300/700" "0.13 0 380/880" "0.19 -8 900/1700" "0.25 -2 450/1000" \
  "0.34 -3 540/1250" "0.4 -10 1200/2200" "0.46 -6 660/1500" "0.57 -12 850/1900"; do
  read -r at db glide <<<"$bubble"
  tone "$at" "$db" 0.18 "$glide"
done
effect ActionWater -1

# A broom, there and back.
swish 0 0 0.27 1500-6500
crackle 0.04 -10 0.18 3000-8000 260 0.001
swish 0.3 -2 0.32 900-4500
crackle 0.35 -12 0.2 2500-7000 220 0.001
effect ActionSweep -4

# Seeds patter down and the soil is patted twice.
crackle 0 -5 0.22 2000-7000 70 0.002
for at in 0.26 0.42; do
  hit "$at" -3 0.12 200-1100
  tone "$at" -1 0.14 210/140
done
effect ActionGrow -3

# A watering can's shower.
swish 0 -4 0.7 2500-9000 tremolo 22 35
crackle 0.05 -3 0.6 1800-6000 190 0.002 fade t 0.1 -0 0.3
tone 0.48 -10 0.12 900/1700
effect ActionFarmWater -4

# A scrape in the soil, and the crop pops out.
swish 0 -5 0.18 400-2200 tremolo 45 70
tone 0.18 0 0.16 200/640
notes 0.24 -4 $MARIMBA "c' g'2"
effect ActionHarvest -2 fade h 0 0.6 0.2

# A knife on a board.
for at in 0 0.15 0.29 0.44 0.58; do
  swish "$at" -13 0.04 2500-7000
  hit "$at" -3 0.11 500-2400 pad 0.03
  tone "$at" -4 0.12 460/400 pad 0.03
done
effect Kitchen0 -2

# A pan is set down and sizzles.
tone 0 -7 0.4 870
tone 0 -11 0.3 1990
swish 0 -5 1.2 3200-9500
crackle 0.05 0 1.1 1800-9000 120 0.0015 fade t 0.05 -0 0.6
effect Kitchen1 -4

# A pot simmers and a spoon taps its rim.
swish 0 -17 0.9 200-900
for bubble in "0 170/380" "0.11 230/520" "0.26 150/350" "0.34 260/600" "0.49 200/450"; do
  read -r at glide <<<"$bubble"
  tone "$at" -2 0.25 "$glide"
done
for at in 0.62 0.76; do
  hit "$at" -11 0.03 2000-8000
  tone "$at" -6 0.6 1730
  tone "$at" -10 0.4 2870
  tone "$at" -15 0.3 4420
done
effect Kitchen2 -2

# A saw: two pushes and two pulls.
for at in 0 0.5; do
  swish "$at" 0 0.26 900-3800 tremolo 85 95
  swish "$at" -7 0.26 300-600 tremolo 85 95
  swish "$at" -4 0.22 1500-5200 tremolo 115 95 pad 0.26
done
effect Workshop0 -3

# A hammer on a small anvil, and its bounce.
for blow in "0 0" "0.3 -1" "0.42 -9"; do
  read -r at db <<<"$blow"
  hit "$at" $((db - 3)) 0.05 1000-7000
  tone "$at" $((db - 2)) 0.9 1180
  tone "$at" $((db - 5)) 0.7 2730
  tone "$at" $((db - 10)) 0.45 4050
done
effect Workshop1 -2

# A ratchet, turned twice.
for turn in 0 0.4; do
  for tooth in 0 0.045 0.085 0.12 0.155 0.195 0.245; do
    hit "$turn" -1 0.07 1300-5500 pad "$tooth"
    tone "$turn" -6 0.09 920 pad "$tooth"
  done
done
effect Workshop2 -3

# Short, because a sweep repeats it twenty times a second.
tone 0 -5 0.1 420/1100
notes 0.01 0 $KALIMBA "g d'2"
effect GetItem -2 fade h 0 0.3 0.18

# Cones rattle into the purse and it chimes.
crackle 0 -3 0.16 2000-8000 110 0.004
notes 0.03 0 $GLOCKENSPIEL "a f' c''4"
effect GetMoney -1 fade h 0 0.7 0.45

# A rising rush of energy.
notes 0 0 $VIBRAPHONE "D/ A/ d/ ^f/ a/ d'4"
tone 0 -10 0.7 300/2400 tremolo 24 60
swish 0 -18 0.4 4000-10000
effect GetPower -1 fade h 0 0.75 0.4

# A soft wooden button.
notes 0 0 $MARIMBA "[gd']2"
hit 0 -14 0.03 1500-5000
effect UI_Common -3 fade h 0 0.2 0.13

# A bubble wobbles up.
tone 0 0 0.2 330/900
tone 0.06 -3 0.22 560/1500 tremolo 38 50
swish 0 -26 0.07 1500-4000
effect UI_Bubble -3

# Something is plucked from a shelf.
notes 0 0 $PIZZICATO "e b2"
swish 0 -16 0.06 2500-7000
effect UI_Item -3 fade h 0 0.3 0.15

# Two steps down.
notes 0 0 $MARIMBA "A3/2 D3"
effect UI_Negative -3 fade h 0 0.36 0.2

# A card is flipped over.
swish 0 -7 0.06 2000-7500
notes 0.035 0 $WOODBLOCK "c"
effect UI_Tap -2 fade h 0 0.17 0.08

# A paw pad.
tone 0 0 0.12 520/330
hit 0 -6 0.06 700-2600
effect UI_Finger -3

# A bassoon says "uh-uh".
notes 0 0 $BASSOON "_B,3/2 z E,3"
notes 0 -6 $XYLOPHONE "[_B,=B,]3/2 z [E,F,]3"
effect Warning 0 fade h 0 0.48 0.12

# A fanfare.
notes 0 0 $TRUMPET "G2 cd e2 c2 f2 a2 g10"
notes 0 -4 $BRASS "[C,G,E]6 z2 [F,A,C]4 [C,G,CE]10"
notes 0.75 -6 $GLOCKENSPIEL "c e g c' e' g'6"
effect LevelUp 1 reverb 35 fade h 0 2.1 0.7

# Two last knocks, and the new building gleams.
notes 0 -2 $WOODBLOCK "F2 F2"
notes 0.25 0 $HARP "F/ A/ c/ f/ a/ c'/ f'8"
notes 0.3 -7 $STRINGS "[F,CAf]11"
notes 0.46 -3 $CELESTA "[fac'f']10"
effect BuildingLvUp 1 reverb 35 fade h 0 1.7 0.7

# The title's confirm, in the key of the title theme.
notes 0 -3 $MARIMBA "[DA]2"
notes 0 0 $CELESTA "a3/2 d'3/2 [^f'a']8"
effect Button 0 reverb 30 fade h 0 1.1 0.6

# The flames overlap themselves by a second, with equal-power fades.
steady 0 -17 9 70-480 tremolo 0.625 30 tremolo 3.25 20 fade q 1 9 1
steady 0 -31 9 1500-6000 tremolo 1.375 40 fade q 1 9 1
crackle 0 -2 8 1300-8500 26 0.002
crackle 0 0 8 350-3500 4 0.009
looped_effect Fire -4 8

# A rubber band flings the bubble.
tone 0 0 0.3 170/620 tremolo 45 55
hit 0 -7 0.05 800-3500
swish 0.02 -8 0.22 1200-5000
effect Shoot -2

# The bubble squelches into place.
tone 0 0 0.18 640/190
hit 0 -7 0.1 400-1900
tone 0.055 -8 0.14 300/420
effect Stick -2

# The skin snaps and sprays.
hit 0 -2 0.035 1200-8000
tone 0 0 0.11 780/2300
crackle 0.02 -17 0.11 3500-10000 130 0.001 fade t 0 -0 0.08
effect Pop -2
