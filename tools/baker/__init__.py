"""The baker: build.py runs the jobs that the modules of steps/ plan."""
