#!/bin/sh
# The desktop entry and the AppStream metadata pass their own validators
# without a single remark, pedantic ones included.
# validate.sh <dist folder>
set -u
dist=$1
status=0
out=$(desktop-file-validate "$dist/org.tetherfight.tetherfight.desktop" 2>&1) || status=1
if [ -n "$out" ]; then echo "$out"; status=1; fi
out=$(appstreamcli validate --pedantic --no-net "$dist/org.tetherfight.tetherfight.metainfo.xml" 2>&1) || status=1
if echo "$out" | grep -q '^[EWIP]: '; then echo "$out"; status=1; fi
# Every screenshot the metadata lists is one the screenshot tool draws.
for name in $(grep -o 'screenshots/[a-z]*\.png' "$dist/org.tetherfight.tetherfight.metainfo.xml"); do
  if [ ! -f "$dist/$name" ]; then echo "metainfo lists $name, which is not in dist/"; status=1; fi
done
exit $status
