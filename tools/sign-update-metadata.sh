#!/usr/bin/env bash
# Signs an update payload (the JSON object) and writes "latest.vyrupdate":
# one line with the Base64 RSASSA-PSS signature (SHA-256, MGF1-SHA-256, salt 32),
# a line feed, then the payload bytes exactly as given.
#
#   tools/sign-update-metadata.sh <private-key.pem> <payload.json> [latest.vyrupdate]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <private-key.pem> <payload.json> [output]" >&2
  exit 2
fi
key=$1 payload=$2 out=${3:-latest.vyrupdate}
sig=$(mktemp)
trap 'rm -f "$sig"' EXIT
openssl dgst -sha256 -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32 \
  -sign "$key" -out "$sig" "$payload"
# Check with the public half before anything is published.
openssl dgst -sha256 -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32 \
  -verify <(openssl pkey -in "$key" -pubout) -signature "$sig" "$payload" >/dev/null
{ base64 -w0 "$sig"; printf '\n'; cat "$payload"; } > "$out.tmp"
size=$(stat -c %s "$out.tmp")
if [ "$size" -gt 32768 ]; then
  rm -f "$out.tmp"
  echo "$out would be $size bytes; the programs accept at most 32768" >&2
  exit 1
fi
mv "$out.tmp" "$out"
echo "wrote $out ($size bytes)"
