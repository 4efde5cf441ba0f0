# A cat's voice, written as SoX "dat" samples: the harmonics of a gliding pitch, weighted by three
# formants that move as the mouth opens and closes ("m-ee-ah-oo").
#
#   seconds   length
#   pitch     Hz at evenly spaced moments
#   mouth     shapes at evenly spaced moments: m e a o u
#   trill     the share of the length that is rolled like a purr

# The value `at` (0 to 1) of the way through n evenly spaced points, eased between them.
function glide(points, n, at,    x, i) {
  x = at * (n - 1)
  i = int(x) + 1
  return points[i] + (points[i + 1] - points[i]) * (1 - cos(PI * (x - int(x)))) / 2
}

function resonance(hz, centre, width) {
  return 1 / (1 + ((hz - centre) / width) ^ 2)
}

# Our own generator, so that every awk renders the same clip.
function noise() {
  seed = seed * 16807 % 2147483647
  return seed / 1073741823.5 - 1
}

BEGIN {
  PI = atan2(0, -1); RATE = 44100; seed = 7919

  # Three formants in Hz, and loudness.
  shape["m"] = " 450 1700 3300 0.25"
  shape["e"] = " 850 3000 4400 0.8"
  shape["a"] = "1550 2400 4100 1"
  shape["o"] = "1050 1650 3600 0.75"
  shape["u"] = " 620 1150 3200 0.35"

  pitches = split(pitch, f0)
  shapes = split(mouth, names)
  for (i = 1; i <= shapes; i++) {
    split(shape[names[i]], row)
    f1[i] = row[1]; f2[i] = row[2]; f3[i] = row[3]; loud[i] = row[4]
  }

  print "; Sample Rate " RATE
  print "; Channels 1"
  for (s = 0; s < int(seconds * RATE); s++) {
    t = s / RATE
    at = t / seconds
    jitter += (noise() - jitter) * 0.004
    hz = glide(f0, pitches, at) * (1 + 0.008 * sin(2 * PI * 7 * t) + 0.3 * jitter)
    phase += 2 * PI * hz / RATE

    low = glide(f1, shapes, at); mid = glide(f2, shapes, at); high = glide(f3, shapes, at)
    voice = 0
    for (k = 1; k <= 16; k++) {
      weight = resonance(k * hz, low, 300) + 0.8 * resonance(k * hz, mid, 350)
      weight += 0.3 * resonance(k * hz, high, 450)
      voice += (weight + (k == 1) * 0.2) / sqrt(k) * sin(k * phase)
    }
    breath += (noise() - breath) * 0.4
    voice = voice * (1 + 2 * jitter) + 0.02 * breath
    if (at < trill) voice *= 1 - (1 - (at / trill) ^ 4) * 0.42 * (1 + sin(2 * PI * 29 * t))
    printf "%.6f %.6f\n", t, 0.25 * voice * glide(loud, shapes, at)
  }
}
