# The front door: each target does all set-up on a fresh Debian 12 machine first.
.PHONY: run test fuzz setup

run: setup
	scripts/run.sh

test: setup
	scripts/test.sh

# The fuzz targets for a minute each, or FUZZ_SECONDS.
fuzz: setup
	scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

setup:
	@scripts/setup.sh
