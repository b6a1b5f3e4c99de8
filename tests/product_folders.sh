# The folders that hold the product's code, for the checks that read it all
# (sourced by those checks).
product_folders=(core desktop settings cities map timesync skin dialogs clockface app)
