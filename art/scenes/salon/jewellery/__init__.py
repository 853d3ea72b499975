"""The bride's jewellery: ten of each ornament, in ten matching sets, worn in the dress-up and in the close-up."""
