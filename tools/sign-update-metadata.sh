#!/usr/bin/env bash
# Signs an update payload (the JSON object) and writes "latest.vyrupdate":
# one line with the Base64 RSASSA-PSS signature (SHA-256, MGF1-SHA-256, salt 32),
# a line feed, then the payload bytes exactly as given.
#
#   tools/sign-update-metadata.sh [--public-key <public.pem>] <private-key.pem> <payload.json> [latest.vyrupdate]
#
# A payload that the programs would reject is refused, and so is a signature that does
# not verify with the public key the programs carry (update/release-signing-key.pub,
# or the one given with --public-key): published, either would fail every check.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
public=$here/../update/release-signing-key.pub
if [ "${1:-}" = "--public-key" ]; then
  [ $# -ge 2 ] || { echo "--public-key needs a file" >&2; exit 2; }
  public=$2
  shift 2
fi
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 [--public-key <public.pem>] <private-key.pem> <payload.json> [output]" >&2
  exit 2
fi
key=$1 payload=$2 out=${3:-latest.vyrupdate}

# The same rules, in the same terms, as the programs' own check of the metadata.
python3 - "$payload" <<'PY'
import json, math, re, sys, time

path = sys.argv[1]
# Builds and version of the first release; every program in the field rejects lower ones.
FIRST_BUILDS = {"VyrTune": 1792533438, "VyrScope": 1792533395}
FIRST_VERSION = (26, 2)
MAX_EXPIRY = 90 * 86400
INT64 = (-(1 << 63), (1 << 63) - 1)

def refuse(why):
    print(f"{path}: {why}; nothing signed", file=sys.stderr)
    sys.exit(1)

def no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        refuse("a key appears twice")
    return dict(pairs)

# The programs' JSON parser (Qt's) refuses the whole document for one number it cannot
# hold as a double: one that overflows (1e400, a 330-digit integer) or one that is not zero
# but rounds to zero (1e-400). Integers beyond 64 bits become doubles there.
def shown(text):
    return text if len(text) <= 40 else f"{text[:20]}...{text[-10:]} ({len(text)} characters)"

def no_constant(name):
    refuse(f"the number {name} is not JSON; the programs cannot read it")

def checked_float(text):
    value = float(text)
    mantissa = re.split(r"[eE]", text)[0]
    if math.isinf(value) or (value == 0 and re.search(r"[1-9]", mantissa)):
        refuse(f"the number {shown(text)} does not fit a double; the programs cannot read it")
    return value

def checked_int(text):
    digits = len(text.lstrip("-"))
    if digits <= 19 and INT64[0] <= int(text) <= INT64[1]:
        return int(text)
    return checked_float(text)

# Python's parser recurses once per level and gives up near 1000 levels with a traceback;
# the metadata is one flat object, so anything deep is refused before it is parsed.
MAX_DEPTH = 64

def depth(text):
    deepest = level = 0
    in_string = escaped = False
    for c in text:
        if in_string:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in "[{":
            level += 1
            deepest = max(deepest, level)
        elif c in "]}":
            level -= 1
    return deepest

try:
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")
    if depth(text) > MAX_DEPTH:
        refuse(f"the payload is nested more than {MAX_DEPTH} levels deep")
    doc = json.loads(text, object_pairs_hook=no_duplicates, parse_constant=no_constant,
                     parse_float=checked_float, parse_int=checked_int)
except (OSError, UnicodeDecodeError, ValueError) as e:
    refuse(f"not a UTF-8 JSON document ({e})")
if not isinstance(doc, dict):
    refuse("the top level is not an object")

def number_text(key):
    """A decimal integer written as a JSON string, as the programs read it."""
    value = doc.get(key)
    if not isinstance(value, str) or not re.fullmatch(r"-?[0-9]+", value):
        refuse(f'"{key}" must be a string of decimal digits')
    n = int(value)
    if not INT64[0] <= n <= INT64[1]:
        refuse(f'"{key}" is out of range')
    return n

schema = doc.get("schema")
if isinstance(schema, bool) or not isinstance(schema, (int, float)) or schema != 1:
    refuse('"schema" must be the number 1')
app = doc.get("app")
if not isinstance(app, str) or app not in FIRST_BUILDS:
    refuse('"app" must be "VyrTune" or "VyrScope"')
if doc.get("arch") != "x86_64":
    refuse('"arch" must be "x86_64"')
version = doc.get("version")
if not isinstance(version, str) or not re.fullmatch(r"[0-9]+(\.[0-9]+){1,3}", version):
    refuse('"version" must be two to four dot-separated numbers')
if tuple(int(p) for p in version.split(".")) < FIRST_VERSION:
    refuse(f'"version" is lower than {".".join(map(str, FIRST_VERSION))}')
build = number_text("build")
if build < max(1, FIRST_BUILDS[app]):
    refuse(f'"build" is lower than {FIRST_BUILDS[app]}, the first build of {app}')
expires = number_text("expires")
now = int(time.time())
if expires <= now:
    refuse('"expires" has already passed')
if expires > now + MAX_EXPIRY:
    refuse('"expires" lies more than 90 days ahead')
size = number_text("size")
if not 1 <= size <= 1 << 31:
    refuse('"size" must be 1 to 2147483648 bytes')
sha = doc.get("sha256")
if not isinstance(sha, str) or not re.fullmatch(r"[0-9a-f]{64}", sha):
    refuse('"sha256" must be 64 lowercase hexadecimal digits')
image = f"files/{sha}.AppImage"
if doc.get("image") != image:
    refuse(f'"image" must be "{image}"')
if doc.get("zsync") != image + ".zsync":
    refuse(f'"zsync" must be "{image}.zsync"')
PY

bits=$(openssl pkey -pubin -in "$public" -noout -text_pub 2>/dev/null | sed -n 's/^\(RSA \)\{0,1\}Public-Key: (\([0-9]*\) bit)$/\2/p')
if ! openssl pkey -pubin -in "$public" -noout -text_pub 2>/dev/null | grep -q '^Modulus:' \
   || [ "${bits:-0}" -lt 3072 ] || [ "${bits:-0}" -gt 4096 ]; then
  echo "$public: not an RSA public key of 3072 to 4096 bits; nothing signed" >&2
  exit 1
fi

sig=$(mktemp)
trap 'rm -f "$sig" "$out.tmp"' EXIT
openssl dgst -sha256 -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32 \
  -sign "$key" -out "$sig" "$payload"
# The programs check with the public key they carry, not with the private key's own half.
if ! openssl dgst -sha256 -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32 \
  -verify "$public" -signature "$sig" "$payload" >/dev/null 2>&1; then
  echo "the signature does not verify with $public (wrong private key?); nothing written" >&2
  exit 1
fi
{ base64 -w0 "$sig"; printf '\n'; cat "$payload"; } > "$out.tmp"
size=$(stat -c %s "$out.tmp")
if [ "$size" -gt 32768 ]; then
  echo "$out would be $size bytes; the programs accept at most 32768" >&2
  exit 1
fi
mv "$out.tmp" "$out"
echo "wrote $out ($size bytes)"
