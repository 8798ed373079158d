# The front door: each target does all set-up on a fresh Debian 12 machine first.
.PHONY: run test bench fuzz dist setup

run: setup
	scripts/run.sh

test: setup
	scripts/test.sh

bench: setup
	scripts/bench.sh

# The fuzz targets for a minute each, or FUZZ_SECONDS.
fuzz: setup
	scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

# The zip, the installer and the Debian package in dist/, each checked.
dist: setup
	scripts/dist.sh

setup:
	@scripts/setup.sh
